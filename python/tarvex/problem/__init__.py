"""The problem as data: typed records of the whole "TARVEX6" keyword input file.

Every value is held as the input file gives it (input units): with US customary
units depths along the pile are in feet, section dimensions in inches, unit
weights in pcf and cohesions in psf; with SI units depths are in metres, section
dimensions in millimetres, unit weights in kN/m3 and cohesions in kPa; with
generic units everything is in the user's force F and length L. The engine makes
its own conversions after reading, so a problem written by `Problem.to_text`
reads back exactly as it was built.

Reading and writing live in `keyword_file`; this package holds the records and
their checks, one module a part of the problem:

    checks    ProblemError and the checks of single values
    options   Options
    sections  the pile sections, their concrete, bars and strands
    soils     the soil layers, one record per p-y model
    loads     pile-head load cases, LRFD load groups and combinations
    record    Problem, the whole, and the checks that span its parts
"""
from .checks import ProblemError
from .options import INTERACTION_CODES, UNIT_SYSTEMS, Options
from .sections import *  # noqa: F401,F403
from .sections import ELASTIC_SHAPE_FIELDS, ELASTIC_SHAPES
from .soils import *  # noqa: F401,F403
from .loads import *  # noqa: F401,F403
from .record import Problem
from . import checks, loads, options, record, sections, soils

__all__ = checks.__all__ + options.__all__ + sections.__all__ + soils.__all__ + loads.__all__ + record.__all__
