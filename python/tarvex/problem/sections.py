"""The pile sections: the fifteen section types and the concrete, bars and
strands of the concrete ones."""
from __future__ import annotations

from dataclasses import dataclass, field, fields
from typing import ClassVar, Optional, Union

from ..limits import MAX_SECTIONS
from .checks import check_nonnegative, check_positive, fail

__all__ = [
    "Concrete", "RebarCircle", "RebarListed", "Bar", "Rebar",
    "StrandsAuto", "StrandsManual", "Strand", "RectangularConcrete", "DrilledShaft",
    "CasedShaft", "CasedShaftWithCore", "SteelPipe", "CircularPrestressed",
    "CircularHollowPrestressed", "SquarePrestressed", "SquareHollowPrestressed",
    "OctagonalPrestressed", "OctagonalHollowPrestressed", "ElasticSection",
    "ElasticPlasticSection", "UserEICurve", "UserEISection", "Micropile", "SECTION_TYPES",
]


@dataclass
class Concrete:
    """Concrete of a section: f'c in psi (US) / kPa (SI); aggregate size in in / mm.

    tensile_strength: None for the internal value, else ft in psi / kPa.
    stress_strain: None for the internal law, else (strain, stress) points.
    """

    fc: float = 4000.0
    aggregate_size: float = 0.75
    tensile_strength: Optional[float] = None
    stress_strain: Optional[list] = None


@dataclass
class RebarCircle:
    """Bars on a circle: yield stress and modulus in psi / kPa; bar diameter, cover
    and offset in in / mm; bar area in in2 / mm2; 1 to 3 bars per position."""

    bar_yield: float = 60000.0
    bar_modulus: float = 29000000.0
    positions: int = 8
    bars_per_bundle: int = 1
    bar_diameter: float = 1.0
    bar_area: float = 0.79
    cover: float = 3.0
    offset: float = 0.0


@dataclass
class Bar:
    """One listed bar: size index, diameter (in / mm), area (in2 / mm2), x and y (in / mm)."""

    size: int
    diameter: float
    area: float
    x: float
    y: float


@dataclass
class RebarListed:
    """Bars listed one by one; yield stress and modulus in psi / kPa."""

    bar_yield: float = 60000.0
    bar_modulus: float = 29000000.0
    bars: list = field(default_factory=list)


@dataclass
class Rebar:
    """The reinforcing bars of a concrete section (None on the section means "No rebar")."""

    layout: Union[RebarCircle, RebarListed] = field(default_factory=RebarCircle)
    same_as_above: bool = False


@dataclass
class StrandsAuto:
    """Strands placed automatically: strand type 0..5 and size code (tables of the
    standard strands); prestress force in lb / kN; loss as a fraction; cover in
    in / mm; pattern 0 circle, 1 or 2 square perimeter."""

    strand_type: int = 1
    strand_size: int = 3
    count: int = 8
    prestress_force: float = 0.0
    prestress_loss: float = 0.0
    cover: float = 3.0
    pattern: int = 0


@dataclass
class Strand:
    """One manually positioned strand: type, size code, x and y (in / mm)."""

    strand_type: int
    size: int
    x: float
    y: float


@dataclass
class StrandsManual:
    """Strands listed one by one; prestress force in lb / kN, loss as a fraction."""

    strand_type: int = 1
    prestress_force: float = 0.0
    prestress_loss: float = 0.0
    strands: list = field(default_factory=list)


class _Section:
    """Common part of the pile sections: `length` along the pile in ft (US) / m (SI)."""

    type_code: ClassVar[int]

    def validate(self, where: str):
        if self.type_code == 14:
            check_nonnegative(f"{where}.length", self.length)
        else:
            check_positive(f"{where}.length", self.length)
        for f in fields(self):
            v = getattr(self, f.name)
            if f.name in _DIMENSIONS:
                check_positive(f"{where}.{f.name}", v)
            elif f.name in _NONNEGATIVE:
                check_nonnegative(f"{where}.{f.name}", v)


_DIMENSIONS = {"diameter", "width", "depth"}
_NONNEGATIVE = {"casing_thickness", "wall_thickness", "core_diameter", "core_thickness",
                "void_diameter", "chamfer", "hole_diameter"}


@dataclass
class RectangularConcrete(_Section):
    """Type 0: rectangular concrete pile; depth (bending direction) and width in in / mm."""

    type_code: ClassVar[int] = 0
    length: float = 10.0
    depth: float = 24.0
    width: float = 24.0
    concrete: Concrete = field(default_factory=Concrete)
    rebar: Optional[Rebar] = field(default_factory=Rebar)


@dataclass
class DrilledShaft(_Section):
    """Type 1: drilled shaft (bored pile); diameter in in / mm."""

    type_code: ClassVar[int] = 1
    length: float = 10.0
    diameter: float = 36.0
    concrete: Concrete = field(default_factory=Concrete)
    rebar: Optional[Rebar] = field(default_factory=Rebar)


@dataclass
class CasedShaft(_Section):
    """Type 2: drilled shaft with permanent casing; diameter and casing thickness in
    in / mm, casing yield stress and modulus in psi / kPa."""

    type_code: ClassVar[int] = 2
    length: float = 10.0
    diameter: float = 36.0
    casing_thickness: float = 0.5
    casing_yield: float = 36000.0
    casing_modulus: float = 29000000.0
    concrete: Concrete = field(default_factory=Concrete)
    rebar: Optional[Rebar] = field(default_factory=Rebar)


@dataclass
class CasedShaftWithCore(_Section):
    """Type 3: drilled shaft with casing and a steel core, filled with concrete
    (core_filled) or void; dimensions in in / mm, stresses in psi / kPa."""

    type_code: ClassVar[int] = 3
    length: float = 10.0
    diameter: float = 36.0
    casing_thickness: float = 0.5
    casing_yield: float = 36000.0
    casing_modulus: float = 29000000.0
    core_diameter: float = 12.0
    core_thickness: float = 0.5
    core_yield: float = 36000.0
    core_modulus: float = 29000000.0
    core_filled: bool = True
    concrete: Concrete = field(default_factory=Concrete)
    rebar: Optional[Rebar] = field(default_factory=Rebar)


@dataclass
class SteelPipe(_Section):
    """Type 4: steel pipe pile; diameter and wall thickness in in / mm, yield stress
    and modulus in psi / kPa."""

    type_code: ClassVar[int] = 4
    length: float = 10.0
    diameter: float = 24.0
    wall_thickness: float = 0.5
    yield_stress: float = 36000.0
    modulus: float = 29000000.0


@dataclass
class CircularPrestressed(_Section):
    """Type 5: circular solid prestressed pile; diameter in in / mm."""

    type_code: ClassVar[int] = 5
    length: float = 10.0
    diameter: float = 24.0
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


@dataclass
class CircularHollowPrestressed(_Section):
    """Type 6: circular hollow prestressed pile; diameters in in / mm."""

    type_code: ClassVar[int] = 6
    length: float = 10.0
    diameter: float = 24.0
    void_diameter: float = 12.0
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


@dataclass
class SquarePrestressed(_Section):
    """Type 7: square solid prestressed pile; width and chamfer in in / mm."""

    type_code: ClassVar[int] = 7
    length: float = 10.0
    width: float = 18.0
    chamfer: float = 0.75
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


@dataclass
class SquareHollowPrestressed(_Section):
    """Type 8: square hollow prestressed pile; width, void diameter and chamfer in in / mm."""

    type_code: ClassVar[int] = 8
    length: float = 10.0
    width: float = 18.0
    void_diameter: float = 8.0
    chamfer: float = 0.75
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


@dataclass
class OctagonalPrestressed(_Section):
    """Type 9: octagonal solid prestressed pile; width in in / mm."""

    type_code: ClassVar[int] = 9
    length: float = 10.0
    width: float = 20.0
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


@dataclass
class OctagonalHollowPrestressed(_Section):
    """Type 10: octagonal hollow prestressed pile; width and void diameter in in / mm."""

    type_code: ClassVar[int] = 10
    length: float = 10.0
    width: float = 20.0
    void_diameter: float = 10.0
    concrete: Concrete = field(default_factory=Concrete)
    strands: Union[StrandsAuto, StrandsManual] = field(default_factory=StrandsAuto)


ELASTIC_SHAPES = {1: "Rectangular", 2: "Circular", 3: "Circular Pipe", 4: "Strong H-Pile",
                  5: "Weak H-Pile", 6: "Embedded Circular Pole"}

# The value lines of each shape after the modulus (and, for type 12, the plastic moments).
ELASTIC_SHAPE_FIELDS = {
    1: ("width_top", "width_bottom", "depth_top", "depth_bottom", "area_top", "area_bottom",
        "inertia_top", "inertia_bottom"),
    2: ("width_top", "width_bottom", "area_top", "area_bottom", "inertia_top", "inertia_bottom"),
    3: ("width_top", "width_bottom", "wall_thickness_top", "wall_thickness_bottom", "area_top",
        "area_bottom", "inertia_top", "inertia_bottom"),
    4: ("width_top", "depth_top", "flange_thickness", "web_thickness", "area_top", "inertia_top"),
    5: ("width_top", "depth_top", "flange_thickness", "web_thickness", "area_top", "inertia_top"),
    6: ("width_top", "width_bottom", "area_top", "area_bottom", "inertia_top", "inertia_bottom",
        "hole_diameter"),
}


@dataclass
class ElasticSection(_Section):
    """Type 11: elastic pile of shape 1 to 6 (`ELASTIC_SHAPES`).

    modulus in psi / kPa; widths, depths, wall thicknesses and the drilled hole
    diameter in in / mm; areas in in2 / mm2; moments of inertia in in4 / mm4.
    H-piles (shapes 4, 5) use the top values only: flange width in width_top,
    section depth in depth_top. Shape 6 is a pole of width width_top.. in a drilled
    hole of hole_diameter.
    """

    type_code: ClassVar[int] = 11
    length: float = 10.0
    shape: int = 2
    modulus: float = 29000000.0
    width_top: float = 0.0
    width_bottom: float = 0.0
    depth_top: float = 0.0
    depth_bottom: float = 0.0
    wall_thickness_top: float = 0.0
    wall_thickness_bottom: float = 0.0
    flange_thickness: float = 0.0
    web_thickness: float = 0.0
    area_top: float = 0.0
    area_bottom: float = 0.0
    inertia_top: float = 0.0
    inertia_bottom: float = 0.0
    hole_diameter: float = 0.0

    def validate(self, where: str):
        super().validate(where)
        if self.shape not in ELASTIC_SHAPES:
            fail(f"{where}.shape", self.shape, "must be 1 to 6")
        for name in ELASTIC_SHAPE_FIELDS[self.shape]:
            v = getattr(self, name)
            if name.startswith(("width", "area", "inertia", "depth")) or name == "hole_diameter":
                check_positive(f"{where}.{name}", v)
            else:
                check_nonnegative(f"{where}.{name}", v)
        check_positive(f"{where}.modulus", self.modulus)


@dataclass
class ElasticPlasticSection(ElasticSection):
    """Type 12: elastic pile with a specified plastic moment capacity, in lb-in (US) /
    kN-m (SI), at the top and the bottom (H-piles: top only). Other fields as type 11."""

    type_code: ClassVar[int] = 12
    plastic_moment_top: float = 0.0
    plastic_moment_bottom: float = 0.0


@dataclass
class UserEICurve:
    """The bending stiffness of one axial thrust: (moment, EI) points, in lb-in and
    lb-in2 (US) / kN-m and kN-m2 (SI); the thrust in lb / kN."""

    thrust: float
    points: list = field(default_factory=list)


@dataclass
class UserEISection(_Section):
    """Type 13: pile with user-defined nonlinear EI; diameter in in / mm."""

    type_code: ClassVar[int] = 13
    length: float = 10.0
    diameter: float = 24.0
    curves: list = field(default_factory=list)


@dataclass
class Micropile(_Section):
    """Type 14: micropile (its length does not lengthen the pile). The engine reads it but does not
    analyse it: a run with one stops with input error 88."""

    type_code: ClassVar[int] = 14
    length: float = 0.0


SECTION_TYPES = {cls.type_code: cls for cls in (
    RectangularConcrete, DrilledShaft, CasedShaft, CasedShaftWithCore, SteelPipe,
    CircularPrestressed, CircularHollowPrestressed, SquarePrestressed,
    SquareHollowPrestressed, OctagonalPrestressed, OctagonalHollowPrestressed,
    ElasticSection, ElasticPlasticSection, UserEISection, Micropile)}



def check_sections(sections: list):
    """The pile's sections, from the head down: 1 to MAX_SECTIONS records of the section types."""
    if not 1 <= len(sections) <= MAX_SECTIONS:
        fail("sections", len(sections), f"a pile needs 1 to {MAX_SECTIONS} sections")
    for i, s in enumerate(sections):
        if type(s) not in SECTION_TYPES.values():
            fail(f"sections[{i}]", s, "is not a pile section record")
        s.validate(f"sections[{i}]")
