"""Tarvex for Python: build pile problems, run them, read results as tables, plot
them, and run studies on one machine or a Dask cluster.

    import tarvex
    problem = tarvex.Problem.read("soft_clay_free_head_us.dat")
    result = tarvex.run(problem)
    result.summary          # one row per load case
    result.plot_response()  # deflection, moment, shear and soil reaction

Needs numpy and pandas; matplotlib for the plots and Dask (distributed) for
cluster studies are imported when first used.
"""
import importlib.util as _importlib_util
import sys as _sys

_missing = [m for m in ("numpy", "pandas") if _importlib_util.find_spec(m) is None]
if _missing:
    raise ImportError(
        f"tarvex needs {' and '.join(_missing)}, which {_sys.executable} cannot import: install the Debian "
        f"packages {' '.join('python3-' + m for m in _missing)} (scripts/install-deps installs them), and run "
        "tarvex with /usr/bin/python3, the interpreter that has them", name=_missing[0])

from .problem import *  # noqa: F401,F403
from .problem import __all__ as _problem_names
from .keyword_file import InputFileError
from .result import EngineError, Result
from .engine import EngineCrashed, EngineTimeout, LibraryNotFound, find_library
from .api import py_curve, run, run_many, sweep, Sweep

__version__ = "0.1"
__all__ = _problem_names + ["InputFileError", "EngineError", "Result", "EngineCrashed", "EngineTimeout",
                            "LibraryNotFound", "find_library",
                            "py_curve", "run", "run_many", "sweep", "Sweep"]
