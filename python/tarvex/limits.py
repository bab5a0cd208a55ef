"""Capacities of the engine's problem store, as the engine checks them.

One name per capacity of the engine (its ``kMaxSections`` is ``MAX_SECTIONS``
here); the package's own checks use these names, and a test compares every
value with the engine's list.
"""

MAX_TITLE_LINES = 5
TITLE_LENGTH = 256
MAX_SECTIONS = 20             # pile sections
MAX_PILE_POINTS = 40          # pile property points, two per section
MAX_LAYERS = 40               # soil layers
MAX_PROFILE_POINTS = 80       # soil profile points, two per layer
MAX_USER_PY_PAIRS = 30        # (y, p) pairs of a user-input p-y curve
MAX_LOADS = 100               # pile-head load cases, EI-only thrusts
MAX_THRUSTS = 100             # distinct axial thrusts
MAX_DIST_LOAD_PTS = 50        # distributed-load points of the pile-head loading
MAX_LRFD_LOADS = 100          # LRFD load groups
MAX_LRFD_DIST_PTS = 100       # distributed-load points of an LRFD group
MAX_LRFD_COMBOS = 100         # LRFD load combinations
NUM_LRFD_LOAD_TYPES = 13      # DL, LL, EQ, ... Sp
MAX_SOIL_MOVE_PTS = 100       # soil-movement points
MAX_PY_MULT = 80              # p- and y-multiplier points
MAX_TIP_SHEAR_PTS = 50        # pile-tip shear curve points
MAX_PY_OUT_DEPTHS = 100       # depths of requested p-y curves
NUM_MODEL_CODES = 20          # entries of the p-y model code table
MAX_BARS = 300                # reinforcing bars or prestressing strands of a section
MAX_CONCRETE_CURVE_PTS = 100  # points of an input concrete stress-strain curve
MAX_USER_EI_THRUSTS = 100     # axial thrusts of a user-defined nonlinear EI section
MAX_USER_EI_PTS = 150         # points of one user-defined moment-stiffness curve
MIN_INCREMENTS = 40
MAX_INCREMENTS = 500
MIN_ITERATIONS = 30
MAX_ITERATIONS = 1000
