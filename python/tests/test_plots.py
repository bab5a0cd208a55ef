"""Figures: each plot function draws its lines with labelled axes and saves a
non-empty PNG (SVG and PDF by the file's extension)."""
import pytest

pytest.importorskip("matplotlib")
import matplotlib  # noqa: E402

matplotlib.use("Agg")

import tarvex  # noqa: E402
from conftest import EXAMPLES  # noqa: E402


def _curves(ax, prefix):
    return [ln for ln in ax.get_lines() if ln.get_label().startswith(prefix)]


def _saved(fig, tmp_path, name):
    path = tmp_path / name
    fig.savefig(path)
    assert path.stat().st_size > 1000
    import matplotlib.pyplot as plt
    plt.close(fig)


def test_response_of_two_load_cases(example_results, tmp_path):
    result = example_results["fixed_head_two_loads_us"]
    fig = result.plot_response(save=tmp_path / "response.png")
    assert (tmp_path / "response.png").stat().st_size > 1000
    axes = fig.axes
    assert [ax.get_xlabel() for ax in axes] == ["Deflection (in)", "Moment (in-lb)", "Shear (lb)",
                                                "Soil reaction (lb/in)"]
    assert axes[0].get_ylabel() == "Depth below pile head (in)"
    assert axes[0].yaxis_inverted()
    assert [len(_curves(ax, "Load case")) for ax in axes] == [2, 2, 2, 2]
    _saved(fig, tmp_path, "response.svg")


def test_response_in_si_units(example_results, tmp_path):
    fig = example_results["soft_clay_free_head_si"].plot_response()
    assert fig.axes[1].get_xlabel() == "Moment (kN-m)"
    assert fig.axes[0].get_ylabel() == "Depth below pile head (m)"
    _saved(fig, tmp_path, "response_si.pdf")


def test_py_curves(synthetic_result, tmp_path):
    fig = synthetic_result.plot_py_curves(save=tmp_path / "py.png")
    ax = fig.axes[0]
    assert (ax.get_xlabel(), ax.get_ylabel()) == ("Lateral deflection y (in)", "Soil resistance p (lb/in)")
    assert [ln.get_label() for ln in ax.get_lines()] == ["60 in, soft clay", "120 in, user-input p-y curve"]
    _saved(fig, tmp_path, "py_curves.png")


def test_moment_curvature_with_capacities(synthetic_result, tmp_path):
    fig = synthetic_result.plot_moment_curvature(save=tmp_path / "mc.png")
    axm, axe = fig.axes
    assert axm.get_xlabel() == "Curvature (rad/in)"
    assert axm.get_ylabel() == "Moment (in-kip), capacity dashed"
    assert axe.get_ylabel() == "Bending stiffness EI (kip-in²)"
    assert len(_curves(axm, "Section")) == len(_curves(axe, "Section")) == 4
    dashed = [ln for ln in axm.get_lines() if ln.get_linestyle() == "--"]
    assert sorted(ln.get_ydata()[0] for ln in dashed) == [900.0, 1100.0, 2000.0, 2000.0]
    _saved(fig, tmp_path, "moment_curvature.png")


def test_length_study(synthetic_result, tmp_path):
    fig = synthetic_result.plot_length_study(save=tmp_path / "ls.png")
    ax = fig.axes[0]
    assert (ax.get_xlabel(), ax.get_ylabel()) == ("Pile length (in)", "Pile-head deflection (in)")
    assert len(_curves(ax, "Load case")) == 1
    _saved(fig, tmp_path, "length_study.png")


def test_a_figure_without_its_records_says_which(example_results):
    with pytest.raises(ValueError, match="Line 12"):
        example_results["soft_clay_free_head_us"].plot_length_study()


def test_an_elastic_section_has_no_capacity_and_no_moment_curvature_figure(example_results):
    result = example_results["fixed_head_two_loads_us"]
    caps = result.capacities
    assert caps["elastic"].all() and caps["nominal_moment_capacity_in_kip"].isna().all()
    assert not result.moment_curvature.empty  # the straight line stays in the table
    with pytest.raises(ValueError, match="only elastic sections"):
        result.plot_moment_curvature()
    shaft = example_results["drilled_shaft_36in_cracked_us"].capacities
    assert not shaft["elastic"].any() and (shaft["nominal_moment_capacity_in_kip"] > 0).all()


def _boundary_depths(ax):
    lines = ax.get_lines()
    marked = [k for k, ln in enumerate(lines) if ln.get_label() == "Layer boundary"]
    # the first boundary line carries the label, the others follow it on the same axes
    return [ln.get_ydata()[0] for ln in lines[marked[0]:] if ln.get_linestyle() == ":"] if marked else []


def test_response_marks_the_layer_boundaries_on_the_pile(example_results):
    """Layers at 2, 17 and 70 ft below the head of a 60 ft pile: boundaries at 24 and 204 in."""
    import matplotlib.pyplot as plt
    result = example_results["two_clay_layers_distributed_load_us"]  # run from its path: read from its text
    assert result.problem is None
    fig = result.plot_response()
    assert [_boundary_depths(ax) for ax in fig.axes] == [[24.0, 204.0]] * 4
    plt.close(fig)


def test_problem_plot_draws_pile_layers_and_loads(tmp_path):
    import matplotlib.pyplot as plt
    from matplotlib.patches import Polygon
    p = tarvex.Problem.read(EXAMPLES / "two_clay_layers_distributed_load_us.dat")
    p.sections[0].length = 40.0
    p.sections.append(tarvex.SteelPipe(length=20.0, diameter=18.0))
    fig = p.plot(save=tmp_path / "problem.png")
    assert (tmp_path / "problem.png").stat().st_size > 1000
    ax = fig.axes[0]
    assert (ax.get_xlabel(), ax.get_ylabel()) == ("Width (in)", "Depth below pile head (ft)")
    assert ax.yaxis_inverted()
    piles = [patch for patch in ax.patches if isinstance(patch, Polygon) and patch.get_label().startswith("Section")]
    assert [(patch.get_xy()[0][1], patch.get_xy()[2][1]) for patch in piles] == [(0.0, 40.0), (40.0, 60.0)]
    assert [patch.get_xy()[1][0] * 2 for patch in piles] == [24.0, 18.0]
    labels = ax.get_legend_handles_labels()[1]
    assert labels[:3] == ["Layer 1: soft clay (Matlock)", "Layer 2: soft clay with a user-defined J", "Ground surface"]
    assert "Distributed load (largest 100 lb/in)" in labels
    texts = [t.get_text() for t in ax.texts]
    assert "Load case 1: shear 5000 lb, moment 0 in-lb, axial 0 lb" in texts
    plt.close(fig)
