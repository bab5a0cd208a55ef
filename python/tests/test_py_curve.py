"""p-y curves of a soil layer at a depth from a small run of their own, checked
against the closed forms of the criteria."""
import numpy as np
import pytest

import tarvex


def test_soft_clay_follows_matlock():
    gamma, c, eps50, b, z = 50.0, 800.0, 0.01, 24.0, 10.0  # pcf, psf, -, in, ft
    curve = tarvex.py_curve(tarvex.SoftClay(top=0.0, bottom=40.0, gamma=gamma, cohesion=c, eps50=eps50), z, b)
    assert list(curve.columns) == ["depth_in", "model", "point", "y_in", "p_lb_per_in"]
    assert (curve["depth_in"] == z * 12.0).all() and curve["model"].iloc[0] == "soft clay"
    c_psi, gamma_pci, x = c / 144.0, gamma / 1728.0, z * 12.0
    pu = min(3.0 + gamma_pci * x / c_psi + 0.5 * x / b, 9.0) * c_psi * b
    y50 = 2.5 * eps50 * b
    at_y50 = curve[np.isclose(curve["y_in"], y50)]["p_lb_per_in"]
    assert len(at_y50) == 1 and at_y50.iloc[0] == pytest.approx(0.5 * pu, rel=1e-6)
    assert curve["p_lb_per_in"].max() == pytest.approx(pu, rel=1e-6)
    small = curve[(curve["y_in"] > 0) & (curve["y_in"] < 8.0 * y50)]
    np.testing.assert_allclose(small["p_lb_per_in"], 0.5 * pu * (small["y_in"] / y50) ** (1.0 / 3.0), rtol=1e-5)


@pytest.mark.parametrize("units, modulus, width, depth", [("USCS", 100.0, 24.0, 10.0), ("SI", 30000.0, 600.0, 3.0)])
def test_elastic_subgrade_is_a_straight_line_of_slope_k_times_width(units, modulus, width, depth):
    layer = tarvex.ElasticSubgrade(top=0.0, bottom=12.0, gamma=10.0 if units == "SI" else 60.0, modulus=modulus)
    curve = tarvex.py_curve(layer, depth, width, units=units)
    y, p = curve.iloc[:, 3].to_numpy(), curve.iloc[:, 4].to_numpy()
    slope = modulus * (width if units == "USCS" else width / 1000.0)  # pci x in, kPa x m
    np.testing.assert_allclose(p[1:] / y[1:], slope, rtol=1e-6)
    assert list(curve.columns)[3:] == (["y_in", "p_lb_per_in"] if units == "USCS" else ["y_m", "p_kN_per_m"])


@pytest.mark.parametrize("args, kwargs, match", [
    ((tarvex.SoftClay(top=0.0, bottom=40.0, gamma=50.0, cohesion=800.0, eps50=0.01), 45.0, 24.0), {},
     r"depth = 45.0: must lie within the layers, from 0.0 to 40.0"),
    (("soft clay", 5.0, 24.0), {}, "expected a soil layer record"),
    ((tarvex.FrozenSoil(top=0.0, bottom=40.0), 5.0, 24.0), {}, "no p-y curve at depth 5.0"),
    ((tarvex.SoftClay(top=0.0, bottom=40.0, gamma=50.0, cohesion=800.0, eps50=0.01), 5.0, 24.0),
     {"units": "GENERAL"}, "USCS"),
])
def test_what_gives_no_curve_says_why(args, kwargs, match):
    with pytest.raises(tarvex.ProblemError, match=match):
        tarvex.py_curve(*args, **kwargs)
