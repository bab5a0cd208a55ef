"""The description of the problem that the browser application's forms come
from: every record, section type, soil model and load type is in it, every
value that has a unit names its quantity, and its defaults are the records'."""
import json

import tarvex
from tarvex import problem as P
from tarvex.schema import QUANTITIES, schema, to_json

# Values without a unit: counts, codes, flags, names and ratios.
UNITLESS = {"units", "use_lrfd", "compute_kmatrix", "use_tip_shear", "use_soil_movement", "use_py_modifiers",
            "compute_ei_only", "cyclic", "num_cycles", "max_iterations", "increments", "print_summary_only",
            "print_increment", "print_py_curves", "compute_interaction", "interaction_code", "positions",
            "bars_per_bundle", "size", "strand_type", "strand_size", "count", "pattern", "shape", "core_filled",
            "same_as_above", "length_study", "load_type", "name", "factors", "test_type", "n60", "rock_type",
            "gsi", "J", "title", "record"}


def test_every_record_and_code_is_described():
    s = json.loads(json.dumps(schema()))
    assert [d["code"] for d in s["sections"]] == list(P.SECTION_TYPES)
    assert [d["code"] for d in s["soil_models"]] == list(P.SOIL_MODELS)
    assert [d["code"] for d in s["head_loads"]] == list(P.HEAD_LOAD_TYPES)
    for d in s["sections"] + s["soil_models"] + s["head_loads"]:
        assert d["record"] in s["records"]
    for m in s["soil_models"]:
        names = [f["name"] for f in s["records"][m["record"]]["fields"]]
        assert set(m["properties"]) <= set(names), m


def test_every_value_with_a_unit_names_its_quantity():
    s = schema()
    for record in s["records"].values():
        for f in record["fields"]:
            if f["kind"] in ("real", "integer", "property") and f["name"] not in UNITLESS:
                assert f.get("quantity") in QUANTITIES, (record["name"], f["name"])
            for c in f.get("columns", ()):
                assert c["quantity"] in QUANTITIES, (record["name"], f["name"], c)
    for labels in s["quantities"].values():
        assert set(labels) == set(P.UNIT_SYSTEMS)


def test_defaults_are_those_of_the_records():
    s = schema()
    for name in ("Options", "DrilledShaft", "SoftClay", "ShearMoment", "LRFDCombination"):
        built = to_json(getattr(tarvex, name)())
        described = {f["name"]: f["default"] for f in s["records"][name]["fields"]}
        assert described == {k: v for k, v in built.items() if k != "record"}, name
