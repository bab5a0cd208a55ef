"""The faults of a problem and the checks of single values that every record makes."""
from __future__ import annotations

import math

__all__ = ["ProblemError"]


class ProblemError(ValueError):
    """A problem that the engine would reject or misread, found before it is called."""


def fail(where: str, value, why: str):
    raise ProblemError(f"{where} = {value!r}: {why}")


def check_finite(where: str, value):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        fail(where, value, "must be a finite number")


def check_nonnegative(where: str, value):
    check_finite(where, value)
    if value < 0:
        fail(where, value, "must not be negative")


def check_positive(where: str, value):
    check_finite(where, value)
    if value <= 0:
        fail(where, value, "must be greater than 0")
