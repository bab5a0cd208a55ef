"""The description of the problem as data, for hosts that do not run Python.

Everything comes from the records of `problem` and the line layout of
`keyword_file`: the fields of every record with their kinds and defaults, the 15
section types and the 17 soil models, the pile-head load types and the LRFD load
types. What the records say only in their docstrings, the unit of each value, is
given here once per quantity (`QUANTITIES`) and per field name (`FIELD_QUANTITY`),
the same names in every record.

    python3 -m tarvex.schema > problem-schema.json
"""
from __future__ import annotations

import json
import sys
import typing
from dataclasses import MISSING, fields, is_dataclass

from . import keyword_file as K
from . import problem as P

# Unit labels of each quantity: US customary, SI, generic (force F, length L).
QUANTITIES = {
    "depth": ("ft", "m", "L"),
    "load_depth": ("in", "m", "L"),
    "dimension": ("in", "mm", "L"),
    "area": ("in²", "mm²", "L²"),
    "inertia": ("in⁴", "mm⁴", "L⁴"),
    "stress": ("psi", "kPa", "F/L²"),
    "soil_stress": ("psf", "kPa", "F/L²"),
    "unit_weight": ("pcf", "kN/m³", "F/L³"),
    "subgrade": ("pci", "kN/m³", "F/L³"),
    "force": ("lb", "kN", "F"),
    "moment": ("lb-in", "kN-m", "F-L"),
    "rotational_stiffness": ("lb-in/rad", "kN-m/rad", "F-L/rad"),
    "stiffness": ("lb-in²", "kN-m²", "F-L²"),
    "line_load": ("lb/in", "kN/m", "F/L"),
    "deflection": ("in", "m", "L"),
    "movement": ("in", "mm", "L"),
    "angle": ("deg", "deg", "deg"),
    "radian": ("rad", "rad", "rad"),
    "percent": ("%", "%", "%"),
    "fraction": ("", "", ""),
    "count": ("", "", ""),
}

# The quantity of a field, by its name (the records use one name for one quantity).
FIELD_QUANTITY = {
    "length": "depth", "top": "depth", "bottom": "depth",
    "diameter": "dimension", "width": "dimension", "depth": "dimension", "casing_thickness": "dimension",
    "core_diameter": "dimension", "core_thickness": "dimension", "wall_thickness": "dimension",
    "void_diameter": "dimension", "chamfer": "dimension", "aggregate_size": "dimension",
    "bar_diameter": "dimension", "cover": "dimension", "offset": "dimension", "x": "dimension",
    "y": "dimension", "width_top": "dimension", "width_bottom": "dimension", "depth_top": "dimension",
    "depth_bottom": "dimension", "wall_thickness_top": "dimension", "wall_thickness_bottom": "dimension",
    "flange_thickness": "dimension", "web_thickness": "dimension", "hole_diameter": "dimension",
    "bar_area": "area", "area": "area", "area_top": "area", "area_bottom": "area",
    "inertia_top": "inertia", "inertia_bottom": "inertia",
    "fc": "stress", "tensile_strength": "stress", "bar_yield": "stress", "bar_modulus": "stress",
    "casing_yield": "stress", "casing_modulus": "stress", "core_yield": "stress", "core_modulus": "stress",
    "yield_stress": "stress", "modulus": "stress", "qu": "stress", "rock_modulus": "stress",
    "sigma_ci": "stress", "rock_mass_modulus": "stress", "qc": "stress", "dilatometer_modulus": "stress",
    "pressuremeter_modulus": "stress",
    "plastic_moment_top": "moment", "plastic_moment_bottom": "moment",
    "prestress_force": "force", "prestress_loss": "fraction",
    "gamma": "unit_weight", "cohesion": "soil_stress", "k": "subgrade", "phi": "angle", "rqd": "percent",
    "axial": "force", "thrust": "force", "shear": "force", "moment": "moment", "slope": "radian",
    "rotational_stiffness": "rotational_stiffness", "deflection": "deflection",
    "max_deflection": "deflection", "tolerance": "deflection",
    "slope_angle": "angle", "batter_angle": "angle",
    "phi_flexure": "fraction", "phi_shear": "fraction", "eps50": "fraction", "krm": "fraction",
}

# Quantities that differ from the field name's usual one in a particular record.
RECORD_QUANTITY = {
    ("ElasticSubgrade", "modulus"): ("subgrade_modulus",),
}
QUANTITIES["subgrade_modulus"] = ("pci", "kPa", "F/L³")

# Columns of the lists of points, (name, quantity) each.
POINT_LISTS = {
    "Problem.distributed_load": (("depth", "load_depth"), ("load", "line_load")),
    "Problem.tip_shear": (("movement", "deflection"), ("shear", "force")),
    "Problem.py_multipliers": (("depth", "depth"), ("p_multiplier", "fraction"), ("y_multiplier", "fraction")),
    "Problem.soil_movements": (("depth", "depth"), ("movement", "movement")),
    "Problem.py_depths": (("depth", "depth"),),
    "Problem.axial_thrusts": (("thrust", "force"),),
    "LRFDLoadGroup.distributed": (("depth", "load_depth"), ("load", "line_load")),
    "Concrete.stress_strain": (("strain", "fraction"), ("stress", "stress")),
    "UserEICurve.points": (("moment", "moment"), ("ei", "stiffness")),
    "UserPY.curve_top": (("y", "deflection"), ("p", "line_load")),
    "UserPY.curve_bottom": (("y", "deflection"), ("p", "line_load")),
}


def _kind(annotation: str) -> dict:
    """The kind of a field from its annotation: number, integer, flag, text, a
    record (possibly optional or one of several), a list or a soil property."""
    a = annotation.replace(" ", "")
    optional = a.startswith("Optional[")
    if optional:
        a = a[len("Optional["):-1]
    if a in ("float", "int", "bool", "str", "list", "object"):
        kind = {"float": "real", "int": "integer", "bool": "flag", "str": "text", "list": "list",
                "object": "property"}[a]
        return {"kind": kind, "optional": optional}
    if a.startswith("Union["):
        return {"kind": "record", "records": a[len("Union["):-1].split(","), "optional": optional}
    return {"kind": "record", "records": [a], "optional": optional}


def _default(f):
    if f.default is not MISSING:
        return f.default
    if f.default_factory is not MISSING:
        v = f.default_factory()
        return to_json(v)
    return None


def to_json(v):
    """A record or value as plain data; a record carries its class name in `record`."""
    if is_dataclass(v):
        out = {"record": type(v).__name__}
        for f in fields(v):
            out[f.name] = to_json(getattr(v, f.name))
        return out
    if isinstance(v, (list, tuple)):
        return [to_json(x) for x in v]
    return v


def describe_record(cls) -> dict:
    out = []
    for f in fields(cls):
        d = {"name": f.name, **_kind(f.type if isinstance(f.type, str) else f.type.__name__),
             "default": _default(f)}
        q = RECORD_QUANTITY.get((cls.__name__, f.name), (FIELD_QUANTITY.get(f.name),))[0]
        if q:
            d["quantity"] = q
        cols = POINT_LISTS.get(f"{cls.__name__}.{f.name}")
        if cols:
            d["columns"] = [{"name": n, "quantity": q} for n, q in cols]
        out.append(d)
    doc = " ".join((cls.__doc__ or "").split())
    return {"name": cls.__name__, "doc": doc, "fields": out}


def schema() -> dict:
    records = {}
    for name in P.__all__:
        cls = getattr(P, name)
        if isinstance(cls, type) and is_dataclass(cls):
            records[name] = describe_record(cls)
    sections = []
    for code, cls in P.SECTION_TYPES.items():
        sections.append({"code": code, "record": cls.__name__,
                         "lines": list(K._SECTION_LINES.get(code, ()))})
    soils = [{"code": code, "record": cls.__name__, "keyword": cls.keyword.strip(),
              "properties": list(cls.properties), "integer_properties": list(cls.integer_properties)}
             for code, cls in P.SOIL_MODELS.items()]
    loads = [{"code": code, "record": cls.__name__, "conditions": list(cls.conditions)}
             for code, cls in P.HEAD_LOAD_TYPES.items()]
    return {
        "format_tag": K.FORMAT_TAG,
        "keyword_columns": K.KEYWORD_COLUMNS,
        "unit_systems": list(P.UNIT_SYSTEMS),
        "interaction_codes": list(P.INTERACTION_CODES),
        "quantities": {q: dict(zip(P.UNIT_SYSTEMS, labels)) for q, labels in QUANTITIES.items()},
        "records": records,
        "sections": sections,
        "elastic_shapes": {str(k): v for k, v in P.ELASTIC_SHAPES.items()},
        "elastic_shape_fields": {str(k): list(v) for k, v in P.ELASTIC_SHAPE_FIELDS.items()},
        "soil_models": soils,
        "head_loads": loads,
        "lrfd_load_types": list(P.LRFD_LOAD_TYPES),
    }


def main(argv=None):
    json.dump(schema(), sys.stdout, indent=1, ensure_ascii=False)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
