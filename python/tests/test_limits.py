"""The package's capacities are the engine's: every constant of the engine's
list of capacities has its namesake in tarvex.limits, with the same value."""
import re

from conftest import ROOT
from tarvex import limits

LIMITS_H = ROOT / "src" / "model" / "limits.h"


def _python_name(name: str) -> str:
    """kMaxLRFDDistPts -> MAX_LRFD_DIST_PTS."""
    words = re.findall(r"[A-Z]+(?![a-z])|[A-Z][a-z]*|\d+", name[1:])
    return "_".join(w.upper() for w in words)


def _engine_limits() -> dict:
    text = LIMITS_H.read_text()
    found = re.findall(r"^constexpr int (k\w+) = (\d+);", text, re.M)
    assert found, f"no capacities found in {LIMITS_H}"
    return {_python_name(name): int(value) for name, value in found}


def test_names_follow_the_engine():
    assert _python_name("kMaxSections") == "MAX_SECTIONS"
    assert _python_name("kMaxLRFDDistPts") == "MAX_LRFD_DIST_PTS"
    assert _python_name("kMaxPYOutDepths") == "MAX_PY_OUT_DEPTHS"
    assert _python_name("kMaxUserEIPts") == "MAX_USER_EI_PTS"
    assert _python_name("kNumLRFDLoadTypes") == "NUM_LRFD_LOAD_TYPES"


def test_every_capacity_of_the_engine_has_its_value_here():
    engine = _engine_limits()
    ours = {name: value for name, value in vars(limits).items() if name.isupper()}
    assert ours == engine
