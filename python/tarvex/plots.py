"""Figures of a Result with matplotlib (imported here, when a figure is first drawn).

Every function returns the matplotlib Figure; with `save=PATH` it also writes it,
in the format of the file's extension (.png, .svg or .pdf)."""
from __future__ import annotations


def _plt():
    try:
        import matplotlib.pyplot as plt
    except ImportError as e:
        raise ImportError("tarvex plots need matplotlib: install python3-matplotlib") from e
    return plt


def _unit(column: str, quantity: str) -> str:
    """The unit part of a column name, written for an axis label."""
    unit = column[len(quantity) + 1:]
    return unit.replace("_per_", "/").replace("_", "-").replace("in2", "in²").replace("m2", "m²")


def _finish(fig, save):
    fig.tight_layout()
    if save:
        fig.savefig(save)
    return fig


def _label(column: str, name: str, quantity: str) -> str:
    return f"{name} ({_unit(column, quantity)})"


def plot_response(result, cases=None, save=None, figsize=(12, 6)):
    """Deflection, moment, shear and soil reaction against depth (depth increasing
    downward), one line per load case."""
    plt = _plt()
    df = result.nodes
    if df.empty:
        raise ValueError("the result has no nodal response (\"Line 10\" records)")
    cols = list(df.columns)
    depth = cols[2]
    panels = [(cols[3], "Deflection", "deflection"), (cols[4], "Moment", "moment"),
              (cols[5], "Shear", "shear"), (cols[6], "Soil reaction", "soil_reaction")]
    fig, axes = plt.subplots(1, 4, sharey=True, figsize=figsize)
    for case, grp in df.groupby("case"):
        if cases is not None and case not in cases:
            continue
        for ax, (col, _, _) in zip(axes, panels):
            ax.plot(grp[col], grp[depth], label=f"Load case {case}")
    for ax, (col, name, q) in zip(axes, panels):
        ax.set_xlabel(_label(col, name, q))
        ax.axvline(0.0, color="0.6", linewidth=0.6)
        ax.grid(True, alpha=0.3)
    axes[0].set_ylabel(_label(depth, "Depth below pile head", "depth"))
    axes[0].invert_yaxis()
    deepest = df[depth].max()
    for k, z in enumerate(z for z in _layer_boundaries(result) if z <= deepest):
        for ax in axes:
            ax.axhline(z, color="0.45", linestyle=":", linewidth=0.8, label="Layer boundary" if k == 0 else None)
    axes[0].legend(loc="lower right", fontsize="small")
    return _finish(fig, save)


# Depths of the layers (ft, m or L) in the units of the nodal depths (in, m or L).
_LAYER_DEPTH_SCALE = {"USCS": 12.0, "SI": 1.0, "GENERAL": 1.0}


def _problem_of(result):
    """The problem of a result: its record, else read from its keyword input text."""
    if result.problem is not None:
        return result.problem
    if result.input_text.lstrip("\ufeff").upper().startswith("TARVEX6"):
        from .problem import Problem, ProblemError
        try:
            return Problem.from_text(result.input_text)
        except ProblemError:
            return None
    return None


def _layer_boundaries(result) -> list:
    """The tops and bottoms of the soil layers, as depths of the nodal table."""
    problem = _problem_of(result)
    if problem is None or not problem.soil_layers or problem.options is None:
        return []
    scale = _LAYER_DEPTH_SCALE[problem.options.units]
    return sorted({z * scale for layer in problem.soil_layers for z in (layer.top, layer.bottom)})


def plot_py_curves(result, save=None, figsize=(7, 5)):
    """The p-y curves at the requested depths, one line per depth."""
    plt = _plt()
    df = result.py_curves
    if df.empty:
        raise ValueError("the result has no p-y curves at requested depths (\"Line 7\" and \"Line 8\")")
    cols = list(df.columns)
    fig, ax = plt.subplots(figsize=figsize)
    for curve, grp in df.groupby("curve"):
        depth = grp[cols[1]].iloc[0]
        ax.plot(grp[cols[4]], grp[cols[5]], marker=".", label=f"{depth:g} {_unit(cols[1], 'depth')}, "
                f"{grp['model'].iloc[0]}")
    ax.set_xlabel(_label(cols[4], "Lateral deflection y", "y"))
    ax.set_ylabel(_label(cols[5], "Soil resistance p", "p"))
    ax.grid(True, alpha=0.3)
    ax.legend(fontsize="small")
    return _finish(fig, save)


def plot_moment_curvature(result, section=None, save=None, figsize=(12, 5)):
    """Moment and EI against curvature for every section and thrust, the nominal
    moment capacity of each marked as a horizontal line on the moment panel.
    Elastic sections, whose straight lines have no capacity, are left out."""
    plt = _plt()
    df = result.moment_curvature
    if df.empty:
        raise ValueError("the result has no moment-curvature curves (\"Line 4\" and \"Line 5\")")
    caps = result.capacities
    elastic = {(s, t) for s, t in caps.loc[caps["elastic"], ["section", "thrust_index"]].itertuples(index=False)}
    df = df[[(s, t) not in elastic for s, t in zip(df["section"], df["thrust_index"])]]
    if df.empty:
        raise ValueError("the result has only elastic sections, which have no moment-curvature curve to draw")
    cols = list(df.columns)
    thrust, moment, ei, curv = cols[3], cols[4], cols[5], cols[6]
    cap_col = list(caps.columns)[4]
    fig, (axm, axe) = plt.subplots(1, 2, figsize=figsize)
    for (s, t), grp in df.groupby(["section", "thrust_index"]):
        if section is not None and s != section:
            continue
        label = f"Section {s}, thrust {grp[thrust].iloc[0]:g} {_unit(thrust, 'thrust')}"
        line, = axm.plot(grp[curv], grp[moment], label=label)
        axe.plot(grp[curv], grp[ei], color=line.get_color(), label=label)
        cap = caps[(caps.section == s) & (caps.thrust_index == t)][cap_col]
        if len(cap) and cap.iloc[0] == cap.iloc[0] and cap.iloc[0] > 0:
            axm.axhline(cap.iloc[0], color=line.get_color(), linestyle="--", linewidth=0.8)
    axm.set_xlabel(_label(curv, "Curvature", "curvature"))
    axm.set_ylabel(_label(moment, "Moment", "moment") + ", capacity dashed")
    axe.set_xlabel(_label(curv, "Curvature", "curvature"))
    axe.set_ylabel(_label(ei, "Bending stiffness EI", "EI"))
    for ax in (axm, axe):
        ax.grid(True, alpha=0.3)
    axm.legend(fontsize="small")
    return _finish(fig, save)


def plot_length_study(result, save=None, figsize=(7, 5)):
    """Pile-head deflection against pile length, one line per load case."""
    plt = _plt()
    df = result.length_study
    if df.empty:
        raise ValueError("the result has no pile-length study (\"Line 12\" records)")
    cols = list(df.columns)
    fig, ax = plt.subplots(figsize=figsize)
    for case, grp in df.groupby("case"):
        ax.plot(grp[cols[1]], grp[cols[2]], marker="o", label=f"Load case {case}")
    ax.set_xlabel(_label(cols[1], "Pile length", "pile_length"))
    ax.set_ylabel(_label(cols[2], "Pile-head deflection", "head_deflection"))
    ax.grid(True, alpha=0.3)
    ax.legend(fontsize="small")
    return _finish(fig, save)


# Section width fields, the first present wins: (top field, bottom field).
_WIDTH_FIELDS = (("width_top", "width_bottom"), ("diameter", "diameter"), ("width", "width"))
_LENGTH_UNITS = {"USCS": ("ft", "in", "lb", "in-lb"), "SI": ("m", "mm", "kN", "kN-m"), "GENERAL": ("L", "L", "F", "F-L")}


def _section_widths(section):
    for top, bottom in _WIDTH_FIELDS:
        if hasattr(section, top):
            return getattr(section, top), getattr(section, bottom) or getattr(section, top)
    return None


def _model_name(layer) -> str:
    doc = type(layer).__doc__ or type(layer).__name__
    return doc.split(":", 1)[-1].strip().split(";")[0].rstrip(".").strip()


def plot_problem(problem, save=None, figsize=(8, 8)):
    """The problem before a run: the pile drawn to its widths section by section,
    the soil layers as bands named by their p-y models, the ground surface, the
    pile-head loads and the distributed load."""
    plt = _plt()
    from matplotlib.patches import Polygon
    units = problem.options.units if problem.options is not None else "USCS"
    depth_unit, width_unit, force_unit, moment_unit = _LENGTH_UNITS[units]
    sections = [s for s in problem.sections or [] if s.type_code != 14]
    if not sections:
        raise ValueError("the problem has no pile sections to draw")
    widths = [w for w in (_section_widths(s) for s in sections) if w]
    half = max(max(w) for w in widths) / 2.0 if widths else 1.0
    fig, ax = plt.subplots(figsize=figsize)
    colours = plt.get_cmap("tab20").colors
    for k, layer in enumerate(problem.soil_layers or []):
        ax.axhspan(layer.top, layer.bottom, color=colours[(2 * layer.code + 1) % len(colours)], alpha=0.45,
                   linewidth=0, label=f"Layer {k + 1}: {_model_name(layer)}")
        ax.text(2.9 * half, (layer.top + layer.bottom) / 2.0, f"{k + 1}: {_model_name(layer)}", fontsize="small",
                va="center", ha="right")
    if problem.soil_layers:
        ax.axhline(problem.soil_layers[0].top, color="0.2", linewidth=1.2, label="Ground surface")
    top = 0.0
    for k, sec in enumerate(sections):
        w = _section_widths(sec) or (2.0 * half, 2.0 * half)
        bottom = top + sec.length
        ax.add_patch(Polygon([(-w[0] / 2, top), (w[0] / 2, top), (w[1] / 2, bottom), (-w[1] / 2, bottom)],
                             closed=True, facecolor="0.75", edgecolor="0.1", label=f"Section {k + 1}: "
                             f"{type(sec).__name__}, {sec.length:g} {depth_unit}"))
        top = bottom
    span = max(top, max((x.bottom for x in problem.soil_layers or []), default=top))
    for k, load in enumerate(problem.loads or []):
        unit = {"shear": force_unit, "axial": force_unit, "moment": moment_unit, "slope": "rad",
                "rotational_stiffness": moment_unit + "/rad", "deflection": width_unit if units != "SI" else "m"}
        text = ", ".join(f"{name.replace('_', ' ')} {getattr(load, name):g} {unit[name]}"
                         for name in load.conditions + ("axial",))
        ax.annotate(f"Load case {k + 1}: {text}", xy=(half, 0.0), xytext=(1.3 * half, -0.06 * span * (k + 1)),
                    fontsize="small", arrowprops=dict(arrowstyle="->", color="C3") if k == 0 else None,
                    color="C3", label=None)
    points = problem.distributed_load or []
    if points:
        scale = 12.0 if units == "USCS" else 1.0  # the distributed-load depths are in in (US) / m (SI)
        q = max(abs(v) for _, v in points) or 1.0
        for d, v in points:
            ax.annotate("", xy=(-half, d / scale), xytext=(-half - 1.5 * half * v / q, d / scale),
                        arrowprops=dict(arrowstyle="->", color="C0"))
        ax.plot([], [], color="C0", label=f"Distributed load (largest {q:g} {force_unit}/{width_unit})")
    ax.set_xlim(-3.0 * half, 3.0 * half)
    ax.set_ylim(span * 1.02, -0.08 * span * (len(problem.loads or []) + 1))
    ax.set_xlabel(f"Width ({width_unit})")
    ax.set_ylabel(f"Depth below pile head ({depth_unit})")
    ax.set_title("\n".join(t for t in (problem.title or []) if t.strip())[:200] or None, fontsize="medium")
    ax.legend(loc="lower left", fontsize="x-small")
    return _finish(fig, save)
