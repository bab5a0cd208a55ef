"""The soil layers: one record per p-y model, with its properties at the top and
the bottom of the layer."""
from __future__ import annotations

from dataclasses import dataclass, field
from typing import ClassVar, Optional

from ..limits import MAX_LAYERS, MAX_USER_PY_PAIRS
from .checks import check_finite, check_nonnegative, fail

__all__ = [
    "SoilLayer", "SoftClay", "StiffClayFreeWater", "StiffClayNoFreeWater",
    "StiffClayNoFreeWaterK", "Sand", "APISand", "LiquefiedSand", "WeakRock",
    "VuggyLimestone", "Piedmont", "CementedSilt", "Loess", "ElasticSubgrade", "UserPY",
    "SoftClayJ", "MassiveRock", "FrozenSoil", "SOIL_MODELS",
]


@dataclass
class SoilLayer:
    """One soil layer: its p-y model and property values at its top and bottom.

    top, bottom: depths below the pile head in ft (US) / m (SI). Each property is a
    (top, bottom) pair; a single number means the same value at both. Effective
    unit weight `gamma` in pcf (US) / kN/m3 (SI); cohesion in psf / kPa; friction
    angle in degrees; subgrade modulus k in pci / kN/m3; rock strengths and
    moduli in psi / kPa.
    """

    code: ClassVar[int] = 0
    keyword: ClassVar[str] = ""
    properties: ClassVar[tuple] = ()       # property names in file order
    integer_properties: ClassVar[tuple] = ()

    top: float = 0.0
    bottom: float = 0.0

    def pair(self, name):
        v = getattr(self, name)
        if isinstance(v, (tuple, list)):
            if len(v) != 2:
                fail(f"{type(self).__name__}.{name}", v, "must be one value or a (top, bottom) pair")
            return v[0], v[1]
        return v, v

    def validate(self, where: str):
        check_finite(f"{where}.top", self.top)
        check_finite(f"{where}.bottom", self.bottom)
        if self.bottom <= self.top:
            fail(f"{where}.bottom", self.bottom, f"must lie below the layer top {self.top!r}")
        for name in self.properties:
            for v in self.pair(name):
                if name in self.integer_properties:
                    if isinstance(v, bool) or not isinstance(v, int):
                        fail(f"{where}.{name}", v, "must be an integer")
                else:
                    check_finite(f"{where}.{name}", v)
        if "gamma" in self.properties:
            for v in self.pair("gamma"):
                check_nonnegative(f"{where}.gamma", v)


def _soil(code, keyword, props, ints=(), doc=""):
    def deco(cls):
        cls.code, cls.keyword, cls.properties, cls.integer_properties = code, keyword, props, ints
        cls.__doc__ = f"Model {code} \"{keyword.strip()}\": {doc}"
        return cls
    return deco


@_soil(1, "SoftClay", ("gamma", "cohesion", "eps50"), doc="soft clay (Matlock).")
@dataclass
class SoftClay(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    eps50: object = 0.0


@_soil(2, "StfClyBW", ("gamma", "cohesion", "eps50", "k"), doc="stiff clay with free water; k in pci / kN/m3.")
@dataclass
class StiffClayFreeWater(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    eps50: object = 0.0
    k: object = 0.0


@_soil(3, "StfClyAW", ("gamma", "cohesion", "eps50"), doc="stiff clay without free water.")
@dataclass
class StiffClayNoFreeWater(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    eps50: object = 0.0


@_soil(4, "StfClyAK", ("gamma", "cohesion", "eps50", "k"),
       doc="stiff clay without free water with a given initial modulus k.")
@dataclass
class StiffClayNoFreeWaterK(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    eps50: object = 0.0
    k: object = 0.0


@_soil(5, "Sand    ", ("gamma", "phi", "k"), doc="sand (Reese et al.); phi in degrees; k 0 for the default.")
@dataclass
class Sand(SoilLayer):
    gamma: object = 0.0
    phi: object = 30.0
    k: object = 0.0


@_soil(6, "API Sand", ("gamma", "phi", "k"), doc="API sand; phi in degrees; k 0 for the default.")
@dataclass
class APISand(SoilLayer):
    gamma: object = 0.0
    phi: object = 30.0
    k: object = 0.0


@_soil(7, "Liq Sand", ("gamma",), doc="liquefied sand.")
@dataclass
class LiquefiedSand(SoilLayer):
    gamma: object = 0.0


@_soil(8, "WeakRock", ("gamma", "qu", "rock_modulus", "rqd", "krm"),
       doc="weak rock; qu and the initial rock modulus in psi / kPa; RQD in percent.")
@dataclass
class WeakRock(SoilLayer):
    gamma: object = 0.0
    qu: object = 0.0
    rock_modulus: object = 0.0
    rqd: object = 0.0
    krm: object = 0.0005


@_soil(9, "Vuggy LS", ("gamma", "qu"), doc="vuggy limestone; qu in psi / kPa.")
@dataclass
class VuggyLimestone(SoilLayer):
    gamma: object = 0.0
    qu: object = 0.0


@_soil(10, "Piedmont", ("gamma", "test_type", "n60", "qc", "dilatometer_modulus", "pressuremeter_modulus"),
       ("test_type",), doc="Piedmont residual soil; test type 1 SPT, 2 CPT, 3 DMT, 4 PMT.")
@dataclass
class Piedmont(SoilLayer):
    gamma: object = 0.0
    test_type: object = 1
    n60: object = 0.0
    qc: object = 0.0
    dilatometer_modulus: object = 0.0
    pressuremeter_modulus: object = 0.0


@_soil(11, "Cem Silt", ("gamma", "cohesion", "phi", "eps50", "k"), doc="cemented silt (c-phi soil).")
@dataclass
class CementedSilt(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    phi: object = 0.0
    eps50: object = 0.0
    k: object = 0.0


@_soil(12, "KS Loess", ("gamma", "qc"), doc="loess; cone tip resistance qc.")
@dataclass
class Loess(SoilLayer):
    gamma: object = 0.0
    qc: object = 0.0


@_soil(13, "Elast SG", ("gamma", "modulus"), doc="elastic subgrade; modulus in pci (US) / kPa (SI).")
@dataclass
class ElasticSubgrade(SoilLayer):
    gamma: object = 0.0
    modulus: object = 0.0


@_soil(14, "User p-y", ("gamma",), doc="user-input p-y curves: (y, p) pairs at the top and the bottom.")
@dataclass
class UserPY(SoilLayer):
    gamma: object = 0.0
    curve_top: list = field(default_factory=list)
    curve_bottom: list = field(default_factory=list)

    def validate(self, where: str):
        super().validate(where)
        for name in ("curve_top", "curve_bottom"):
            if not 1 <= len(getattr(self, name)) <= MAX_USER_PY_PAIRS:
                fail(f"{where}.{name}", len(getattr(self, name)), f"needs 1 to {MAX_USER_PY_PAIRS} (y, p) points")


@_soil(15, "SoftClyJ", ("gamma", "cohesion", "eps50", "J"), doc="soft clay with a user-defined J.")
@dataclass
class SoftClayJ(SoilLayer):
    gamma: object = 0.0
    cohesion: object = 0.0
    eps50: object = 0.0
    J: object = 0.5


@_soil(16, "MassRock", ("gamma", "sigma_ci", "rock_type", "gsi", "rock_mass_modulus"), ("rock_type",),
       doc="massive rock; sigma_ci and rock mass modulus in psi / kPa.")
@dataclass
class MassiveRock(SoilLayer):
    gamma: object = 0.0
    sigma_ci: object = 0.0
    rock_type: object = 1
    gsi: object = 50.0
    rock_mass_modulus: object = 0.0


@_soil(17, "Frz Soil", (), doc="frozen soil (depths only).")
@dataclass
class FrozenSoil(SoilLayer):
    pass


SOIL_MODELS = {cls.code: cls for cls in (
    SoftClay, StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, Sand, APISand,
    LiquefiedSand, WeakRock, VuggyLimestone, Piedmont, CementedSilt, Loess, ElasticSubgrade,
    UserPY, SoftClayJ, MassiveRock, FrozenSoil)}


def check_soil_layers(layers: Optional[list], required: bool):
    """The soil layers, at most MAX_LAYERS records of the p-y models; at least one when required."""
    if required and not layers:
        fail("soil_layers", layers, "a pile-response analysis needs at least one soil layer")
    if len(layers or []) > MAX_LAYERS:
        fail("soil_layers", len(layers), f"at most {MAX_LAYERS} layers")
    for i, layer in enumerate(layers or []):
        if not isinstance(layer, SoilLayer) or type(layer) is SoilLayer:
            fail(f"soil_layers[{i}]", layer, "is not a soil layer record")
        layer.validate(f"soil_layers[{i}]")
