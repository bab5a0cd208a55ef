"""The lines by which a result tells its warning are the engine's: the table of
tarvex.result has an entry for each warning of the engine's catalogue of warning
texts and for no other, and a report whose summary holds any one of them reads
back as that warning."""
import re

import pytest

import tarvex
from conftest import ROOT
from tarvex.result import WARNING_LINES, status_from_files
from test_result_files import _warned

CATALOGUE = ROOT / "src" / "engine" / "warning_catalogue.cpp"
_ENTRY = re.compile(r'\{(-\d+), \{(.*)\}\},')
_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def _engine_warnings() -> dict:
    """Warning number -> the lines the engine writes after its count line."""
    text = CATALOGUE.read_text()
    start = text.index("kCatalogue[] = {")
    body = text[text.index("\n", start) + 1:text.index("\n};", start)]
    out = {}
    for line in body.splitlines():
        m = _ENTRY.fullmatch(line.strip())
        assert m, f"{CATALOGUE.name}: an entry this test cannot read: {line.strip()[:80]}"
        strings = _STRING.findall(m.group(2))
        assert ", ".join(f'"{s}"' for s in strings) == m.group(2), f"not plain strings: {m.group(2)[:80]}"
        out[int(m.group(1))] = [s.encode("latin-1").decode("unicode_escape") for s in strings]
    assert out, f"no warnings found in {CATALOGUE}"
    return out


ENGINE_WARNINGS = _engine_warnings()


def test_every_warning_of_the_engine_and_no_other_has_its_lines():
    assert sorted(WARNING_LINES) == sorted(ENGINE_WARNINGS)


@pytest.fixture(scope="module")
def warned_run():
    """The report and runtime messages of a run with one warning, -3041."""
    result = tarvex.run(_warned())
    assert result.status == -3041
    return result.report, result.messages


@pytest.mark.parametrize("number", sorted(ENGINE_WARNINGS, reverse=True))
def test_a_summary_with_one_warning_reads_back_as_that_warning(warned_run, number):
    report, messages = warned_run
    found = "\n".join(ENGINE_WARNINGS[-3041]) + "\n"
    assert report.count(found) == 1, "the engine's report does not hold warning -3041 as its catalogue has it"
    assert status_from_files(report.replace(found, "\n".join(ENGINE_WARNINGS[number]) + "\n"), messages) == number
