"""The analysis options."""
from __future__ import annotations

from dataclasses import dataclass

from ..limits import MAX_INCREMENTS, MAX_ITERATIONS, MIN_INCREMENTS, MIN_ITERATIONS
from .checks import check_finite, check_nonnegative, fail

__all__ = ["Options"]

UNIT_SYSTEMS = ("USCS", "SI", "GENERAL")
INTERACTION_CODES = ("AASHTO", "ACI318", "Eurocode2")


@dataclass
class Options:
    """The analysis options, in the order of the "OPTIONS" part of the file.

    units: "USCS" (lb, in, ft), "SI" (kN, m, mm) or "GENERAL" (F, L: nothing converted).
    max_deflection, tolerance: pile-head deflection limit and convergence tolerance
        in in (US) / m (SI) / L; the tolerance must lie in 1E-20 .. 0.1 in or
        2.54E-22 .. 0.00254 m.
    increments: pile increments, 40 to 500. max_iterations: 30 to 1000.
    print_increment: nodal spacing of the report tables.
    """

    units: str = "USCS"
    use_lrfd: bool = False
    compute_kmatrix: bool = False
    use_tip_shear: bool = False
    use_soil_movement: bool = False
    use_py_modifiers: bool = False
    compute_ei_only: bool = False
    cyclic: bool = False
    num_cycles: float = 0
    max_iterations: int = 100
    max_deflection: float = 100.0
    tolerance: float = 1.0e-5
    increments: int = 100
    print_summary_only: bool = False
    print_increment: int = 10
    print_py_curves: bool = False
    compute_interaction: bool = False
    interaction_code: str = "ACI318"

    def validate(self):
        if self.units not in UNIT_SYSTEMS:
            fail("options.units", self.units, f"must be one of {UNIT_SYSTEMS}")
        if not MIN_ITERATIONS <= self.max_iterations <= MAX_ITERATIONS:
            fail("options.max_iterations", self.max_iterations,
                 f"must lie between {MIN_ITERATIONS} and {MAX_ITERATIONS}")
        if not MIN_INCREMENTS <= self.increments <= MAX_INCREMENTS:
            fail("options.increments", self.increments, f"must lie between {MIN_INCREMENTS} and {MAX_INCREMENTS}")
        check_finite("options.tolerance", self.tolerance)
        check_finite("options.max_deflection", self.max_deflection)
        check_nonnegative("options.num_cycles", self.num_cycles)
        if self.cyclic and self.num_cycles < 1:
            fail("options.num_cycles", self.num_cycles, "cyclic loading needs at least 1 cycle")
        if self.print_increment < 1:
            fail("options.print_increment", self.print_increment, "must be at least 1")
        if self.compute_interaction and self.interaction_code not in INTERACTION_CODES:
            fail("options.interaction_code", self.interaction_code, f"must be one of {INTERACTION_CODES}")
