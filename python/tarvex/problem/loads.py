"""The loads: pile-head load cases, and the LRFD load groups and combinations."""
from __future__ import annotations

from dataclasses import dataclass, field
from typing import ClassVar, Optional

from ..limits import (MAX_DIST_LOAD_PTS, MAX_LOADS, MAX_LRFD_COMBOS, MAX_LRFD_DIST_PTS, MAX_LRFD_LOADS,
                      NUM_LRFD_LOAD_TYPES)
from .checks import check_finite, fail

__all__ = [
    "HeadLoad", "ShearMoment", "ShearSlope", "ShearRotationalStiffness", "DeflectionMoment",
    "DeflectionSlope", "HEAD_LOAD_TYPES", "LRFDLoadGroup", "LRFDCombination", "LRFD_LOAD_TYPES",
]


@dataclass
class HeadLoad:
    """A pile-head load case. axial: thrust along the pile in lb (US) / kN (SI);
    length_study: also compute the head deflection against pile length."""

    load_type: ClassVar[int] = 0
    conditions: ClassVar[tuple] = ()
    axial: float = 0.0
    length_study: bool = False

    def values(self):
        return tuple(getattr(self, n) for n in self.conditions)


def _head(code, names, doc):
    def deco(cls):
        cls.load_type, cls.conditions = code, names
        cls.__doc__ = f"Head load type {code}: {doc}"
        return cls
    return deco


@_head(1, ("shear", "moment"), "shear (lb / kN) and moment (lb-in / kN-m).")
@dataclass
class ShearMoment(HeadLoad):
    shear: float = 0.0
    moment: float = 0.0


@_head(2, ("shear", "slope"), "shear (lb / kN) and head slope (rad; 0 for a fixed head).")
@dataclass
class ShearSlope(HeadLoad):
    shear: float = 0.0
    slope: float = 0.0


@_head(3, ("shear", "rotational_stiffness"), "shear (lb / kN) and rotational restraint (lb-in/rad / kN-m/rad).")
@dataclass
class ShearRotationalStiffness(HeadLoad):
    shear: float = 0.0
    rotational_stiffness: float = 0.0


@_head(4, ("deflection", "moment"), "head deflection (in / m) and moment (lb-in / kN-m).")
@dataclass
class DeflectionMoment(HeadLoad):
    deflection: float = 0.0
    moment: float = 0.0


@_head(5, ("deflection", "slope"), "head deflection (in / m) and slope (rad).")
@dataclass
class DeflectionSlope(HeadLoad):
    deflection: float = 0.0
    slope: float = 0.0


HEAD_LOAD_TYPES = {cls.load_type: cls for cls in (
    ShearMoment, ShearSlope, ShearRotationalStiffness, DeflectionMoment, DeflectionSlope)}

LRFD_LOAD_TYPES = ("DL", "LL", "EQ", "IM", "W", "HW", "Ice", "Hs", "Lr", "Rn", "Sn", "Tm", "Sp")


@dataclass
class LRFDLoadGroup:
    """An unfactored LRFD load group: load type 1..13 (`LRFD_LOAD_TYPES`); shear and
    axial in lb / kN, moment in lb-in / kN-m; distributed (depth, load) points with
    depths in in / m and loads in lb/in / kN/m (none, or 2 to 100)."""

    load_type: int = 1
    shear: float = 0.0
    moment: float = 0.0
    axial: float = 0.0
    distributed: list = field(default_factory=list)


@dataclass
class LRFDCombination:
    """A factored load combination: 13 load factors in the order of `LRFD_LOAD_TYPES`
    and the resistance factors for flexure and shear (0 or less: 0.75)."""

    name: str = ""
    factors: list = field(default_factory=lambda: [0.0] * NUM_LRFD_LOAD_TYPES)
    phi_flexure: float = 0.75
    phi_shear: float = 0.75



def check_head_loads(loads: Optional[list], distributed: list, required: bool):
    """The pile-head load cases (at least one when required) and the distributed load."""
    if required and not loads:
        fail("loads", loads, "a pile-response analysis needs at least one load case")
    if len(loads or []) > MAX_LOADS:
        fail("loads", len(loads), f"at most {MAX_LOADS} load cases")
    for i, load in enumerate(loads or []):
        if not isinstance(load, HeadLoad) or type(load) is HeadLoad:
            fail(f"loads[{i}]", load, "is not a pile-head load record")
        for name in load.conditions + ("axial",):
            check_finite(f"loads[{i}].{name}", getattr(load, name))
    if len(distributed) == 1 or len(distributed) > MAX_DIST_LOAD_PTS:
        fail("distributed_load", len(distributed), f"needs none or 2 to {MAX_DIST_LOAD_PTS} points")


def check_lrfd_loads(groups: Optional[list], combinations: Optional[list], required: bool):
    """The LRFD load groups and combinations; an LRFD analysis (required) needs both."""
    if required:
        if not groups or len(groups) > MAX_LRFD_LOADS:
            fail("lrfd_loads", groups, f"an LRFD analysis needs 1 to {MAX_LRFD_LOADS} load groups")
        if not combinations or len(combinations) > MAX_LRFD_COMBOS:
            fail("lrfd_combinations", combinations, f"needs 1 to {MAX_LRFD_COMBOS} combinations")
    for i, g in enumerate(groups or []):
        if not 1 <= g.load_type <= NUM_LRFD_LOAD_TYPES:
            fail(f"lrfd_loads[{i}].load_type", g.load_type, f"must be 1 to {NUM_LRFD_LOAD_TYPES}")
        if len(g.distributed) == 1 or len(g.distributed) > MAX_LRFD_DIST_PTS:
            fail(f"lrfd_loads[{i}].distributed", len(g.distributed),
                 f"needs none or 2 to {MAX_LRFD_DIST_PTS} points")
    for i, c in enumerate(combinations or []):
        if len(c.factors) != NUM_LRFD_LOAD_TYPES:
            fail(f"lrfd_combinations[{i}].factors", c.factors, f"needs {NUM_LRFD_LOAD_TYPES} load factors")
        if sum(c.factors) <= 0:
            fail(f"lrfd_combinations[{i}].factors", c.factors, "are all zero")
