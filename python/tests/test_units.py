"""Results in the engineer's units: the same tables in feet and kips or metres and
kilonewtons, the unit in every column name, the engine's tables left as they are."""
import numpy as np
import pandas as pd
import pytest

import tarvex

LB_N, IN_M = 4.4482216152605, 0.0254  # definitions of the pound-force and the inch


def test_nodes_in_feet_and_kips(example_results):
    result = example_results["fixed_head_two_loads_us"]
    us, ftk = result.nodes, result.in_units("ft-kip").nodes
    assert list(ftk.columns) == ["case", "node", "depth_ft", "deflection_in", "moment_ft_kip", "shear_kip",
                                 "soil_reaction_kip_per_ft", "EI_kip_ft2", "slope_rad", "soil_modulus_kip_per_ft2"]
    assert list(result.nodes.columns)[2:4] == ["depth_in", "deflection_in"]  # the engine's table is unchanged
    np.testing.assert_allclose(ftk["depth_ft"], us["depth_in"] / 12.0)
    np.testing.assert_allclose(ftk["moment_ft_kip"], us["moment_in_lb"] / 12000.0)
    np.testing.assert_allclose(ftk["soil_reaction_kip_per_ft"], us["soil_reaction_lb_per_in"] * 12.0 / 1000.0)
    np.testing.assert_allclose(ftk["EI_kip_ft2"], us["EI_lb_in2"] / 144000.0)
    np.testing.assert_allclose(ftk["deflection_in"], us["deflection_in"])
    # Es = -p / y holds in the new units as well, p in kip/ft over y in ft
    y_ft = ftk["deflection_in"] / 12.0
    with np.errstate(divide="ignore", invalid="ignore"):
        es = np.where(y_ft != 0, -ftk["soil_reaction_kip_per_ft"] / y_ft, 0.0)
    np.testing.assert_allclose(ftk["soil_modulus_kip_per_ft2"], es, rtol=1e-12)


def test_summary_in_metres_and_kilonewtons(example_results):
    result = example_results["soft_clay_free_head_us"]
    si = result.in_units("m-kN").summary
    assert list(si.columns) == ["head_shear_kN", "head_deflection_mm", "max_moment_kN_m", "max_shear_kN",
                                "head_rotation_rad"]
    row, us = si.loc[1], result.summary.loc[1]
    assert row["head_shear_kN"] == pytest.approx(15000.0 * LB_N / 1000.0)
    assert row["head_deflection_mm"] == pytest.approx(us["head_deflection_in"] * 25.4)
    assert row["max_moment_kN_m"] == pytest.approx(us["max_moment_in_lb"] * LB_N * IN_M / 1000.0)
    assert row["head_rotation_rad"] == us["head_rotation_rad"]


def test_an_si_result_in_feet_and_kips_and_back(example_results):
    result = example_results["soft_clay_free_head_si"]
    ftk = result.in_units("ft-kip")
    np.testing.assert_allclose(ftk.nodes["depth_ft"], result.nodes["depth_m"] / 0.3048)
    np.testing.assert_allclose(ftk.summary["max_moment_ft_kip"],
                               result.summary["max_moment_kN_m"] / (LB_N * 0.3048))
    pd.testing.assert_frame_equal(result.in_units("m-kN").summary.rename(columns={"head_deflection_mm":
                                                                                  "head_deflection_m"}) / [1, 1000, 1, 1, 1],
                                  result.summary)


@pytest.mark.parametrize("table", ["summary", "nodes", "py_curves", "moment_curvature", "capacities",
                                   "length_study", "stiffness_matrix"])
def test_every_column_of_every_table_names_its_unit(synthetic_result, table):
    """A column either keeps an identifier (case, node, ...) or ends in a unit of the system."""
    identifiers = {"case", "node", "curve", "model", "point", "section", "thrust_index", "points", "elastic"}
    units = {"ft", "in", "kip", "rad", "ft2", "per"}
    for system, same in (("ft-kip", False), ("in-lb", True)):
        df = getattr(synthetic_result.in_units(system), table)
        for col in df.columns:
            assert col in identifiers or col.split("_")[-1] in units | {"lb", "in2"}, (system, col)
        if same and table not in ("moment_curvature", "capacities"):  # those are in kips and kip-in
            assert list(df.columns) == list(getattr(synthetic_result, table).columns)


def test_an_in_lb_view_of_a_us_result_is_the_result_itself(example_results):
    result = example_results["pipe_clay_over_sand_study_us"]
    for table in ("summary", "nodes", "py_curves", "length_study"):
        pd.testing.assert_frame_equal(getattr(result.in_units("in-lb"), table), getattr(result, table))


@pytest.mark.parametrize("system, match", [("ft-lb", "unknown system of units 'ft-lb'"),
                                           ("SI", "unknown system of units")])
def test_unknown_systems_are_refused(synthetic_result, system, match):
    with pytest.raises(ValueError, match=match):
        synthetic_result.in_units(system)


def test_generic_units_are_not_converted():
    result = tarvex.Result(0, "", "    3    3    0    0" + " " * 60 + "Line 1 : ICOM, IUNITS, KYL\n", "")
    with pytest.raises(ValueError, match="generic units"):
        result.in_units("m-kN")
