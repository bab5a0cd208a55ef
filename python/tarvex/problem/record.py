"""The whole problem: the record of every part of the input file, its equality,
its reading and writing, and the checks that span its parts."""
from __future__ import annotations

from dataclasses import dataclass, field, fields, replace
from typing import Optional

from ..limits import (MAX_LOADS, MAX_PY_MULT, MAX_PY_OUT_DEPTHS, MAX_SOIL_MOVE_PTS, MAX_TIP_SHEAR_PTS,
                      MAX_TITLE_LINES, TITLE_LENGTH)
from .checks import ProblemError, fail
from .loads import check_head_loads, check_lrfd_loads
from .options import Options
from .sections import check_sections
from .soils import SoilLayer, check_soil_layers

__all__ = ["Problem"]


@dataclass
class Problem:
    """A whole analysis problem, as the keyword input file describes it.

    title: up to 5 lines. sections: from the pile head down (1 to 20).
    soil_layers: from the top down (at most 40). loads: pile-head load cases
    (at most 100). distributed_load: (depth, intensity) points, depth in in (US) /
    m (SI), intensity in lb/in / kN/m. axial_thrusts: thrusts in lb / kN of the
    EI-only mode (None: no such part). tip_shear: (tip movement, shear) points in
    in and lb / m and kN. slope_angle, batter_angle: degrees (None: no such part).
    py_multipliers: (depth, p-multiplier, y-multiplier). soil_movements: (depth,
    movement) with movements in in / mm. py_depths: depths of the reported p-y
    curves. Depths of multipliers, movements and p-y curves are in ft (US) / m (SI).
    A part that is None is left out of the file (as `read` finds a file without it).
    """

    title: Optional[list] = field(default_factory=lambda: [""] * 5)
    options: Optional[Options] = field(default_factory=Options)
    sections: Optional[list] = field(default_factory=list)
    soil_layers: Optional[list] = field(default_factory=list)
    loads: Optional[list] = field(default_factory=list)
    distributed_load: list = field(default_factory=list)
    axial_thrusts: Optional[list] = None
    tip_shear: Optional[list] = None
    slope_angle: Optional[float] = None
    batter_angle: Optional[float] = None
    py_multipliers: Optional[list] = None
    lrfd_loads: Optional[list] = None
    lrfd_combinations: Optional[list] = None
    soil_movements: Optional[list] = None
    py_depths: Optional[list] = None

    def __eq__(self, other):
        """Problems are equal when they give the engine the same input: a title
        padded with empty lines, a (top, bottom) pair of equal values and a single
        value, lists and tuples of the same values are the same."""
        if not isinstance(other, Problem):
            return NotImplemented
        return _canonical(self) == _canonical(other)

    __hash__ = None

    # -- input and output of the keyword file
    @classmethod
    def read(cls, path) -> "Problem":
        """Reads a "TARVEX6" keyword input file."""
        from ..keyword_file import read_problem
        with open(path, "r", encoding="latin-1", newline=None) as f:
            return read_problem(f.read(), str(path))

    @classmethod
    def from_text(cls, text: str) -> "Problem":
        from ..keyword_file import read_problem
        return read_problem(text, "<text>")

    def to_text(self, validate: bool = True) -> str:
        """The keyword input file of this problem (checked first unless validate=False)."""
        from ..keyword_file import write_problem
        if validate:
            self.validate()
        return write_problem(self)

    def write(self, path, validate: bool = True):
        with open(path, "w", encoding="latin-1", newline="\n") as f:
            f.write(self.to_text(validate))

    def plot(self, **kw):
        """Draws the pile, its sections, the soil layers and the loads (matplotlib
        Figure; save=PATH also writes it)."""
        from ..plots import plot_problem
        return plot_problem(self, **kw)

    def copy(self, **changes) -> "Problem":
        """A deep copy, with top-level fields replaced."""
        import copy
        return replace(copy.deepcopy(self), **changes)

    @property
    def pile_length(self) -> float:
        """Total pile length (sum of the section lengths, micropiles excepted), ft / m."""
        return sum(s.length for s in self.sections or [] if s.type_code != 14)

    # -- checks made before the engine is called
    def validate(self):
        """Raises ProblemError naming the field and the value of the first simple fault."""
        for name in ("options", "sections"):
            if getattr(self, name) is None:
                fail(name, None, "the problem has no such part")
        self.options.validate()
        if self.title is not None and len(self.title) > MAX_TITLE_LINES:
            fail("title", len(self.title), f"has at most {MAX_TITLE_LINES} lines")
        for name, option in (("soil_movements", "use_soil_movement"), ("py_depths", "print_py_curves")):
            if getattr(self, name) is not None and not getattr(self.options, option):
                fail(name, getattr(self, name), f"are read only with options.{option} = True")
        for i, line in enumerate(self.title or []):
            if "\n" in str(line) or "\r" in str(line):
                fail(f"title[{i}]", line, "must be one line")
            if len(str(line)) > TITLE_LENGTH:
                fail(f"title[{i}]", line, f"is longer than the {TITLE_LENGTH} characters of a title line")
            try:
                str(line).encode("latin-1")
            except UnicodeEncodeError:
                fail(f"title[{i}]", line, "the input file holds Latin-1 characters only")
        check_sections(self.sections)
        response = not self.options.compute_ei_only
        check_soil_layers(self.soil_layers, required=response)
        check_head_loads(self.loads, self.distributed_load, required=response and not self.options.use_lrfd)
        check_lrfd_loads(self.lrfd_loads, self.lrfd_combinations, required=self.options.use_lrfd)
        if self.soil_movements is not None and not 2 <= len(self.soil_movements) <= MAX_SOIL_MOVE_PTS:
            fail("soil_movements", len(self.soil_movements), f"needs 2 to {MAX_SOIL_MOVE_PTS} points")
        for name, cap in (("tip_shear", MAX_TIP_SHEAR_PTS), ("py_multipliers", MAX_PY_MULT),
                          ("py_depths", MAX_PY_OUT_DEPTHS), ("axial_thrusts", MAX_LOADS)):
            v = getattr(self, name)
            if v is not None and len(v) > cap:
                fail(name, len(v), f"at most {cap} points")


def _canonical(value):
    """A comparable form of a record: what the engine would read from it."""
    if isinstance(value, Problem):
        out = {f.name: _canonical(getattr(value, f.name)) for f in fields(value)}
        if value.title is not None:
            title = [str(t) for t in value.title]
            while title and title[-1] == "":
                title.pop()
            out["title"] = tuple(title)
        return (Problem, tuple(sorted(out.items())))
    if isinstance(value, SoilLayer):
        out = {f.name: _canonical(getattr(value, f.name)) for f in fields(value)}
        for name in value.properties:
            try:
                top, bottom = value.pair(name)
            except ProblemError:  # not a pair: compared as it stands
                continue
            out[name] = (_canonical(top), _canonical(bottom))
        return (type(value), tuple(sorted(out.items())))
    if hasattr(value, "__dataclass_fields__"):
        return (type(value), tuple((f.name, _canonical(getattr(value, f.name))) for f in fields(value)))
    if isinstance(value, (list, tuple)):
        return tuple(_canonical(v) for v in value)
    return value
