"""The result of one analysis: tables read from the plot output file, the report
and the runtime messages. Every table is built when it is first asked for."""
from __future__ import annotations

import functools
import os
import re

from .plot_file import PlotFile

UNITS = {
    # unit system: length, force, moment, bending stiffness, soil reaction
    1: dict(L="in", F="lb", M="in_lb", EI="lb_in2", P="lb_per_in", KL="kip", KM="in_kip",
            KEI="kip_in2", CURV="rad_per_in"),
    2: dict(L="m", F="kN", M="kN_m", EI="kN_m2", P="kN_per_m", KL="kN", KM="kN_m",
            KEI="kN_m2", CURV="rad_per_m"),
    3: dict(L="L", F="F", M="F_L", EI="F_L2", P="F_per_L", KL="F", KM="F_L",
            KEI="F_L2", CURV="rad_per_L"),
}
UNIT_SYSTEM_CODES = {"USCS": 1, "SI": 2, "GENERAL": 3}


class EngineError(RuntimeError):
    """The engine stopped on an error: `number`, `kind` ("input" or "runtime") and
    the text of its error `block`; the full `result` is attached."""

    def __init__(self, number, kind: str, block: str, result=None):
        self.number, self.kind, self.block, self.result = number, kind, block, result
        head = f"{kind} error {number}" if number is not None else "incomplete output files"
        super().__init__(head + (f":\n{block}" if block else ""))


NORMAL_END = "The analysis ended normally."
WARNINGS_END = "The analysis ended with one or more warning messages. See the output report file for more details."
_ERROR_END = re.compile(r"The analysis ended due to (input|runtime) error No\. (\d+)\.$")

# Lines that tell the warnings of the report's summary apart (all of a tuple must be there),
# copied from the engine's catalogue of warning texts (src/engine/warning_catalogue.cpp): one
# entry per warning of the catalogue, the first entry whose lines a summary holds names it.
# python/tests/test_warning_lines.py reads the catalogue and holds the two together.
WARNING_LINES = {
    -302: ("data should be checked for correctness.",),
    -303: ("be checked for correctness.",),
    -305: ("Too many values were calculated for moment-curvature.",),
    -308: ("specified for a soil defined using the vuggy limestone criteria.",),
    -316: ("You should check your input data for accuracy.",),
    -317: ("for accuracy.",),
    -354: ("limit of 6 meters for using the p-y criteria for liquefied sand.",),
    -355: ("to achieve the necessary moment capacity.",),
    -400: ("LRFD load cases has overloaded the structural capacity of the pile.",),
    -3041: ("psi (1,250 psf).  You should check your input data for correctness.",),
    -3042: ("defined using the soft clay criteria.",),
    -3051: ("less than 3.47 psi (500 psf). You should check your input data for correctness.",),
    -3052: ("correctness.",),
    -3053: ("less than 23.94kPa.  You should check your input data for correctness.",),
    -3054: ("defined using the stiff clay with free water criteria.  The input value is",
            "greater than 383.04 kPa.  You should check your input data for correctness."),
    -3061: ("less than 3.47 psi (500 psf).  You should check your input data for correctness.",),
    -3062: ("greater than 8,000 psf (55.55 psi).  You should check your input data for correctness.",),
    -3063: ("less than 23.94 kPa.  You should check your input data for correctness.",),
    -3064: ("defined using the stiff clay without free water criteria.  The input value is",
            "greater than 383.04 kPa.  You should check your input data for correctness."),
    -3071: ("than 100 psi.  You should check your input data for correctness.",),
    -3072: ("is greater than 1000 psi.  You should check your input data for correctness.",),
    -3073: ("is less than  689.5 kPa.  You should check your input data for correctness.",),
    -3074: ("is greater than 6895 kPa.  You should check your input data for correctness.",),
    -3261: ("The input value is less than 500 psf (3.47 psi).",),
    -3262: ("The input value is greater than 8,000 psf (55.55 psi).",),
    -3263: ("The input value is less than 23.94 kPa.",),
    -3264: ("The input value is greater than 383.04 kPa.",),
}


def _last_lines(text: str) -> list:
    return [ln.rstrip() for ln in text.splitlines() if ln.strip()]


def status_from_files(report: str, messages: str):
    """The engine's return value as the runtime messages (and, for warnings, the
    report's warning summary) tell it; None when the runtime message file has no
    status line at its end (a run cut short, or files cut)."""
    lines = _last_lines(messages)
    for ln in lines[-3:]:
        m = _ERROR_END.match(ln)
        if m:
            return (100 if m.group(1) == "input" else 200) + int(m.group(2))
    if not lines or lines[-1] != NORMAL_END:
        return None
    if WARNINGS_END not in lines:
        return 0
    blocks = _warning_blocks(report)
    if len(blocks) == 1:
        found = {ln.strip() for ln in blocks[0].splitlines()}
        for number, keys in WARNING_LINES.items():
            if all(k in found for k in keys):
                return number
    return -300 if len(blocks) > 1 else None


def incomplete_files(status: int, report: str, plot: str, messages: str) -> list:
    """What is missing at the end of the output files of a run that ended with
    `status` (a normal end, with or without warnings); empty when they are whole."""
    if status is None or status > 0:
        return []
    out = []
    lines = _last_lines(messages)
    if not lines or lines[-1] != NORMAL_END:
        out.append(f"the runtime message file does not end with \"{NORMAL_END}\" ({len(messages)} characters)")
    report_lines = _last_lines(report)
    if not report_lines or report_lines[-1] != NORMAL_END:
        out.append(f"the output report does not end with \"{NORMAL_END}\" ({len(report)} characters)")
    if status < 0 and not _warning_blocks(report):
        out.append(f"the output report has no warning summary ({len(report)} characters)")
    if not plot or not plot.endswith("\n"):
        out.append(f"the plot output file is empty or ends within a record ({len(plot)} characters)")
    return out


def _warning_blocks(report: str) -> list:
    """The warnings of the report's warning summary, each with its count line."""
    lines = report.splitlines()
    try:
        start = next(i for i, ln in enumerate(lines) if "Summary of Warning Messages" in ln)
    except StopIteration:
        return []
    out, cur = [], None
    for ln in lines[start + 2:]:
        if ln.startswith(("The analysis ended", "The following warning was reported")) and cur:
            out.append("\n".join(cur).strip())
            cur = None
        if ln.startswith("The analysis ended"):
            break
        if ln.startswith("The following warning was reported"):
            cur = [ln]
        elif cur is not None:
            cur.append(ln)
    if cur:
        out.append("\n".join(cur).strip())
    return out


_HEADING = re.compile(r"\*{3,}\s*(Input Data|Runtime) Error No\.\s*(\d+)")
_STOP_LINES = ("Tarvex ended prematurely", "The analysis ended due to")
_OTHER_HEADINGS = ("INPUT ERROR", "***** INPUT ERROR", "SECTION DATA OUT-OF-ORDER")


def error_block(number: int, kind: str, messages: str, report: str) -> str:
    """The text of the error block that the engine wrote for this error: from its
    heading (in the runtime messages, else in the report) to the stop lines."""
    want = "Input Data" if kind == "input" else "Runtime"
    for text in (messages, report):
        lines = text.splitlines()
        start = None
        for i, line in enumerate(lines):
            m = _HEADING.search(line)
            if m and m.group(1) == want and int(m.group(2)) == number:
                start = i
                break
        if start is None:
            continue
        return _until_stop(lines, start)
    lines = report.splitlines()
    stop = next((i for i, ln in enumerate(lines) if ln.startswith(_STOP_LINES)), len(lines))
    for i in range(stop - 1, -1, -1):
        if lines[i].lstrip().startswith(_OTHER_HEADINGS):
            return _until_stop(lines, i)
    return ""


def _until_stop(lines, start) -> str:
    end = start + 1
    while end < len(lines) and not lines[end].startswith(_STOP_LINES):
        end += 1
    return "\n".join(lines[start:end]).strip("\n").rstrip()


class Result:
    """One analysis. Tables (pandas DataFrames) have column names that end in their
    unit: `head_deflection_in` (US customary), `head_deflection_m` (SI),
    `head_deflection_L` (generic units)."""

    def __init__(self, status: int, report: str, plot: str, messages: str, input_text: str = "",
                 problem=None, stderr: str = ""):
        self.status = status
        self.stderr = stderr  # the engine's standard error (the message of an output file it could not write)
        self.report = report
        self.messages = messages
        self.input_text = input_text
        self.problem = problem
        self.plot_text = plot
        self._plot = None

    # -- the files of a run
    @classmethod
    def load(cls, source) -> "Result":
        """Reads a finished run's output report, plot output file and runtime
        messages back into a Result whose status comes from the files (the status
        lines at the end of the runtime messages), so that a run that stopped, or
        whose files were cut, never reads back as a normal end.

        source: a folder (with the NAMES.DAT of its run, or one NAME.out, NAME.plt
        and NAME.msg), the path of one of these files or of the input file beside
        them, or the paths (report, plot file, runtime messages). The input file,
        when it is found, is read too (`input_text`, and `problem` for a keyword
        file)."""
        report, plot, messages, input_path = _run_files(source)
        texts = [_read_text(p) for p in (report, plot, messages)]
        input_text = _read_text(input_path) if input_path and os.path.isfile(input_path) else ""
        problem = None
        if input_text.lstrip("\ufeff").upper().startswith("TARVEX6"):
            from .problem import Problem, ProblemError
            try:
                problem = Problem.from_text(input_text)
            except ProblemError:
                problem = None
        return cls(status_from_files(texts[0], texts[2]), texts[0], texts[1], texts[2], input_text, problem)

    def save(self, folder, name: str = "problem") -> dict:
        """Writes NAME.out, NAME.plt, NAME.msg (and NAME.dat, the input, when the
        result has it) into folder, made if needed; `Result.load(folder)` reads
        them back. Returns the paths by kind."""
        os.makedirs(folder, exist_ok=True)
        paths = {}
        for kind, ext, text in (("input", ".dat", self.input_text), ("report", ".out", self.report),
                                ("plot", ".plt", self.plot_text), ("messages", ".msg", self.messages)):
            if kind == "input" and not text:
                continue
            paths[kind] = os.path.join(folder, name + ext)
            with open(paths[kind], "w", encoding="latin-1", newline="") as f:
                f.write(text)
        return paths

    # -- status
    @property
    def ok(self) -> bool:
        """True when the analysis ended normally (with or without warnings) and its
        output files are whole."""
        return self.error is None

    @functools.cached_property
    def incomplete(self) -> list:
        """What is missing from output files that the engine did not write to their
        end (a full disk, say); empty for whole files."""
        if self.status is None:
            return ["the runtime message file has no status line at its end"]
        return incomplete_files(self.status, self.report, self.plot_text, self.messages)

    @property
    def error(self):
        """The EngineError of a run that stopped on an error, or whose output files
        are incomplete (number None, kind "output"); else None."""
        if self.status is None or self.status <= 0:
            cut = self.incomplete
            if cut:
                return EngineError(None, "output", "\n".join(cut), self)
            return None
        if 100 < self.status < 200:
            number, kind = self.status - 100, "input"
        elif 200 < self.status < 300:
            number, kind = self.status - 200, "runtime"
        elif self.status == 999:
            number, kind = 999, "runtime"
        else:
            return EngineError(self.status, "runtime", f"the engine returned {self.status}", self)
        block = error_block(number, kind, self.messages, self.report) or self.stderr.strip()
        return EngineError(number, kind, block, self)

    def raise_for_error(self):
        err = self.error
        if err is not None:
            raise err
        return self

    @functools.cached_property
    def warnings(self) -> list:
        """The warning texts of the report's warning summary, each with its count line."""
        return _warning_blocks(self.report)

    # -- plot file
    @property
    def plot(self) -> PlotFile:
        if self._plot is None:
            self._plot = PlotFile(self.plot_text)
        return self._plot

    @property
    def unit_system(self) -> int:
        """1 US customary, 2 SI, 3 generic (from "Line 1", else from the problem)."""
        r = self.plot.first(1)
        if r and r.values.get("IUNITS") in UNITS:
            return r.values["IUNITS"]
        if self.problem is not None and self.problem.options is not None:
            return UNIT_SYSTEM_CODES[self.problem.options.units]
        return 1

    @property
    def units(self) -> dict:
        return UNITS[self.unit_system]

    def _frame(self, rows, columns, index=None):
        import pandas as pd
        df = pd.DataFrame(rows, columns=columns)
        if index:
            df = df.set_index(index)
        return df

    def summary_columns(self) -> list:
        u = self.units
        return [f"head_shear_{u['F']}", f"head_deflection_{u['L']}", f"max_moment_{u['M']}",
                f"max_shear_{u['F']}", "head_rotation_rad"]

    def case_summary(self, case: int = 1) -> dict:
        """The summary of one load case as a dict (empty when there is no such case)."""
        records = self.plot.records(13)
        if not 1 <= case <= len(records):
            return {}
        values = records[case - 1].values
        return dict(zip(self.summary_columns(), (values[k] for k in RECORD_KEYS[13])))

    @functools.cached_property
    def summary(self):
        """One row per load case ("Line 13"): head shear, head deflection, maximum
        moment, maximum shear and head rotation; index `case` from 1."""
        cols = self.summary_columns()
        keys = RECORD_KEYS[13]
        rows = [[i] + [r.values[k] for k in keys] for i, r in enumerate(self.plot.records(13), 1)]
        return self._frame(rows, ["case"] + cols, "case")

    @functools.cached_property
    def nodes(self):
        """The nodal response of every load case ("Line 10"): one row per case and
        node, with depth below the pile head, deflection, moment, shear, soil
        reaction and EI, and the derived slope (central differences of the
        deflection) and secant soil modulus Es = -p / y."""
        import numpy as np
        u = self.units
        case_ends = [r.seq for r in self.plot.records(11)]
        rows = []
        for r in self.plot.records(10):
            case = 1 + sum(1 for s in case_ends if s < r.seq)
            v = r.values
            rows.append([case, v.get("node"), v["depth"], v["deflection"], v["moment"], v["shear"],
                         v["soil_reaction"], v["ei"]])
        cols = ["case", "node", f"depth_{u['L']}", f"deflection_{u['L']}", f"moment_{u['M']}",
                f"shear_{u['F']}", f"soil_reaction_{u['P']}", f"EI_{u['EI']}"]
        df = self._frame(rows, cols)
        slope = np.full(len(df), np.nan)
        for _, idx in df.groupby("case").indices.items():
            if len(idx) >= 2:
                slope[idx] = np.gradient(df[cols[3]].to_numpy()[idx], df[cols[2]].to_numpy()[idx])
        df["slope_rad"] = slope
        y = df[cols[3]].to_numpy()
        p = df[cols[6]].to_numpy()
        with np.errstate(divide="ignore", invalid="ignore"):
            df[f"soil_modulus_{u['F']}_per_{u['L']}2"] = np.where(y != 0, -p / y, 0.0)
        return df

    def case(self, case: int = 1):
        """The nodal response of one load case, indexed by node."""
        df = self.nodes
        return df[df["case"] == case].drop(columns="case").set_index("node")

    @functools.cached_property
    def py_curves(self):
        """The p-y curves at the requested depths ("Line 6" to "Line 8"): one row per
        point with the curve number, its depth, the model and y, p."""
        u = self.units
        rows = []
        curves = self.plot.records(7)
        points = self.plot.records(8)
        for n, c in enumerate(curves, 1):
            nxt = curves[n].seq if n < len(curves) else float("inf")
            curve_no = c.values.get("curve") or n
            for p in points:
                if c.seq < p.seq < nxt:
                    rows.append([curve_no, c.values["depth"], c.values.get("model", ""), p.values.get("point"),
                                 p.values["y"], p.values["p"]])
        return self._frame(rows, ["curve", f"depth_{u['L']}", "model", "point", f"y_{u['L']}",
                                  f"p_{u['P']}"])

    @functools.cached_property
    def moment_curvature(self):
        """The moment-curvature curves of every section and thrust ("Line 3" to
        "Line 5"): moment, EI and curvature, moments in kip-in (US) / kN-m (SI)."""
        u = self.units
        rows = []
        for (section, thrust_index), cap, pts in self._mc_groups():
            for p in pts:
                scale = _moment_scale(p.label, self.unit_system)
                rows.append([section, thrust_index, p.values.get("point"), cap.values["thrust"],
                             p.values["moment"] * scale, p.values["ei"] * scale, p.values["curvature"]])
        return self._frame(rows, ["section", "thrust_index", "point", f"thrust_{u['KL']}",
                                  f"moment_{u['KM']}", f"EI_{u['KEI']}", f"curvature_{u['CURV']}"])

    @functools.cached_property
    def capacities(self):
        """The nominal moment capacity of every section and thrust ("Line 4"). An
        elastic section (`elastic` True) has none: its capacity is missing (NaN),
        not the moment at the end of its straight line."""
        import math
        u = self.units
        rows = [[s, t, cap.values["points"], cap.values["thrust"],
                 math.nan if _elastic(cap) else cap.values["capacity"], _elastic(cap)]
                for (s, t), cap, _ in self._mc_groups()]
        return self._frame(rows, ["section", "thrust_index", "points", f"thrust_{u['KL']}",
                                  f"nominal_moment_capacity_{u['KM']}", "elastic"])

    def _mc_groups(self):
        """(section, thrust index), its "Line 4" record and its "Line 5" records."""
        header = self.plot.first(3)
        per_section = header.values["thrusts"] if header and header.values["thrusts"] else None
        caps, pts = self.plot.records(4), self.plot.records(5)
        out = []
        for k, cap in enumerate(caps):
            nxt = caps[k + 1].seq if k + 1 < len(caps) else float("inf")
            mine = [p for p in pts if cap.seq < p.seq < nxt]
            if mine and mine[0].values.get("section"):
                key = (mine[0].values["section"], mine[0].values["thrust_index"])
            elif per_section:
                key = (k // per_section + 1, k % per_section + 1)
            else:
                key = (1, k + 1)
            out.append((key, cap, mine))
        return out

    @functools.cached_property
    def length_study(self):
        """Pile-head deflection against pile length ("Line 11" of a case, then its
        "Line 12" records): one row per point and load case; pile length in in (US) / m (SI)."""
        u = self.units
        rows = []
        ends = self.plot.records(11)
        for r in self.plot.records(12):
            before = [(i, e) for i, e in enumerate(ends, 1) if e.seq < r.seq]  # the case's "Line 11" comes first
            case = (before[-1][1].values.get("case") or before[-1][0]) if before else None
            v = r.values
            rows.append([case, v["pile_length"], v["head_deflection"], v["max_moment"], v["max_shear"]])
        return self._frame(rows, ["case", f"pile_length_{u['L']}", f"head_deflection_{u['L']}",
                                  f"max_moment_{u['M']}", f"max_shear_{u['F']}"])

    @functools.cached_property
    def stiffness_matrix(self):
        """The pile-head stiffness terms of the ten trial load levels ("Line 14")."""
        u = self.units
        L, F, M = u["L"], u["F"], u["M"]
        rows = [[i] + [r.values[k] for k in RECORD_KEYS[14]] for i, r in enumerate(self.plot.records(14), 1)]
        return self._frame(rows, ["level", f"shear_{F}", f"moment_{M}", f"K22_{F}_per_{L}",
                                  f"K23_{F}_per_rad", f"K32_{M}_per_{L}", f"K33_{M}_per_rad",
                                  f"head_deflection_{L}", "head_rotation_rad"], "level")

    # -- units
    def in_units(self, system: str) -> "ResultInUnits":
        """The tables of this result in another system of units: "ft-kip" (depths
        and pile lengths in ft, deflections in in, forces in kip, moments in
        kip-ft), "m-kN" (depths in m, deflections in mm, forces in kN, moments in
        kN-m) or "in-lb" (the engine's US customary units). Every column name ends
        in its unit, e.g. `result.in_units("ft-kip").nodes["moment_ft_kip"]`."""
        return ResultInUnits(self, system)

    # -- plots
    def plot_response(self, **kw):
        from .plots import plot_response
        return plot_response(self, **kw)

    def plot_py_curves(self, **kw):
        from .plots import plot_py_curves
        return plot_py_curves(self, **kw)

    def plot_moment_curvature(self, **kw):
        from .plots import plot_moment_curvature
        return plot_moment_curvature(self, **kw)

    def plot_length_study(self, **kw):
        from .plots import plot_length_study
        return plot_length_study(self, **kw)

    def __repr__(self):
        err = self.error
        if err is not None:
            state = f"{err.kind} error {err.number}" if err.number is not None else "incomplete output files"
        else:
            state = "normal end" if self.status == 0 else f"normal end with warnings ({self.status})"
        return f"<tarvex.Result {state}, {len(self.plot.records(13))} load case(s)>"


from .plot_file import RECORD_READERS  # noqa: E402

RECORD_KEYS = {n: r.names for n, r in RECORD_READERS.items()}


_OUTPUT_EXTENSIONS = (".out", ".plt", ".msg")


def _read_text(path) -> str:
    with open(path, "r", encoding="latin-1", newline="") as f:
        return f.read()


def _run_files(source):
    """(report, plot file, runtime messages, input file or None) of a run's files."""
    if isinstance(source, (list, tuple)):
        if len(source) != 3:
            raise ValueError(f"expected the paths of the report, the plot file and the runtime messages, "
                             f"got {len(source)} paths")
        return (*(os.fspath(p) for p in source), None)
    source = os.fspath(source)
    if os.path.isdir(source):
        names = os.path.join(source, "NAMES.DAT")
        if os.path.isfile(names):
            with open(names, "r", encoding="latin-1") as f:
                lines = [ln.rstrip("\r\n") for ln in f.readlines()[:4]]
            if len(lines) == 4:
                paths = [ln if os.path.isabs(ln) else os.path.join(source, ln) for ln in lines]
                if all(os.path.isfile(p) for p in paths[1:]):
                    return paths[1], paths[2], paths[3], paths[0]
        stems = sorted({os.path.splitext(f)[0] for f in os.listdir(source)
                        if all(os.path.isfile(os.path.join(source, os.path.splitext(f)[0] + e))
                               for e in _OUTPUT_EXTENSIONS)})
        if len(stems) != 1:
            raise ValueError(f"{source}: " + ("holds no NAME.out, NAME.plt and NAME.msg" if not stems else
                             f"holds the files of {len(stems)} runs ({', '.join(stems)}): give one of them"))
        stem = os.path.join(source, stems[0])
    else:
        stem = os.path.splitext(source)[0]
    paths = [stem + e for e in _OUTPUT_EXTENSIONS]
    for p in paths:
        if not os.path.isfile(p):
            raise FileNotFoundError(f"{p}: no such file (a run writes its report, plot file and runtime "
                                    "messages side by side)")
    return (*paths, stem + ".dat")


def _elastic(capacity_record) -> bool:
    """Whether a "Line 4" record is that of an elastic section (a straight line, no capacity)."""
    return "linear EI pile" in capacity_record.label


def _moment_scale(label: str, unit_system: int) -> float:
    """Factor that brings a "Line 5" moment and EI to kip-in and kip-in2 in US units:
    the user M-EI records are in the input's lb-in and lb-in2; every other record,
    the elastic-plastic ones included whatever their "(in-lb)" label says, holds
    the table's kip-in and kip-in2."""
    if unit_system != 1:
        return 1.0
    if "Moment, EI, Curvature" in label:
        return 1e-3
    return 1.0


# ----------------------------------------------------------------- other units

# Metres and kilonewtons per unit of the column names.
_LENGTHS = {"in": 0.0254, "ft": 0.3048, "m": 1.0, "mm": 0.001}
_FORCES = {"lb": 0.0044482216152605, "kip": 4.4482216152605, "kN": 1.0}
# system: (length along the pile, deflection, force)
UNIT_SYSTEMS = {"in-lb": ("in", "in", "lb"), "ft-kip": ("ft", "in", "kip"), "m-kN": ("m", "mm", "kN")}
# Quantities measured as deflections (the rest of the lengths are along the pile or of sections).
_DEFLECTIONS = {"deflection", "head_deflection", "y"}
TABLES = ("summary", "nodes", "py_curves", "moment_curvature", "capacities", "length_study", "stiffness_matrix")


def _unit_tokens(tokens):
    """[(unit, power, per)] of the unit part of a column name, or None."""
    out, per = [], False
    for t in tokens:
        if t == "per" and not per:
            per = True
            continue
        base, power = (t[:-1], int(t[-1])) if t[-1:].isdigit() else (t, 1)
        if base not in _LENGTHS and base not in _FORCES and base != "rad":
            return None
        out.append((base, power, per))
    return out or None


def converted_column(column: str, system: str):
    """(new name, factor) of a table column in a system of `UNIT_SYSTEMS`; the
    factor is None for a column without a unit."""
    along, deflection, force = UNIT_SYSTEMS[system]
    tokens = column.split("_")
    for i in range(1, len(tokens)):
        units = _unit_tokens(tokens[i:])
        if units is None or tokens[i] == "per":
            continue
        quantity = "_".join(tokens[:i])
        length = deflection if quantity in _DEFLECTIONS else along
        factor, parts = 1.0, {False: [], True: []}
        for base, power, per in units:
            new = length if base in _LENGTHS else force if base in _FORCES else base
            scale = _LENGTHS.get(base, _FORCES.get(base, 1.0)) / _LENGTHS.get(new, _FORCES.get(new, 1.0))
            factor *= scale ** (-power if per else power)
            parts[per].append((new, power))
        return quantity + "_" + _unit_name(parts[False], parts[True], system), factor
    return column, None


def _unit_name(numerator, denominator, system) -> str:
    """The unit part of a column name, as the engine writes it: forces before
    lengths (lb_in2, kN_m2), except a moment in inch-pound or foot-kip units
    (in_lb, ft_kip); "per" before the denominator."""
    def ordered(parts):
        parts = sorted(parts, key=lambda u: (u[0] not in _FORCES, u[0] not in _LENGTHS))
        if system != "m-kN" and [p for _, p in parts] == [1, 1] and parts[0][0] in _FORCES \
                and parts[1][0] in _LENGTHS:
            parts.reverse()
        return [u + (str(p) if p != 1 else "") for u, p in parts]
    names = ordered(numerator)
    if denominator:
        names += ["per"] + ordered(denominator)
    return "_".join(names)


def table_in_units(df, system: str):
    """A copy of a table with every column (and a named index) in the system's units."""
    out = df.copy()
    renames = {}
    for col in df.columns:
        name, factor = converted_column(col, system)
        if factor is not None:
            out[col] = df[col] * factor
            renames[col] = name
    return out.rename(columns=renames)


class ResultInUnits:
    """The tables of a Result in another system of units (`Result.in_units`)."""

    def __init__(self, result: Result, system: str):
        if system not in UNIT_SYSTEMS:
            raise ValueError(f"unknown system of units {system!r}: one of {', '.join(UNIT_SYSTEMS)}")
        if result.unit_system == 3:
            raise ValueError("a result in generic units (F, L) cannot be converted: its units are the user's own")
        self.result, self.system = result, system
        self._tables = {}

    def __getattr__(self, name):
        if name not in TABLES:
            raise AttributeError(f"{name!r}: the tables in other units are {', '.join(TABLES)}")
        if name not in self._tables:
            self._tables[name] = table_in_units(getattr(self.result, name), self.system)
        return self._tables[name]

    def case(self, case: int = 1):
        """The nodal response of one load case, indexed by node."""
        df = self.nodes
        return df[df["case"] == case].drop(columns="case").set_index("node")

    def __repr__(self):
        return f"<{self.result!r} in {self.system}>"
