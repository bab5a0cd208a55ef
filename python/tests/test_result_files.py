"""A run's files saved and read back: the status comes from the files, so that a
run that stopped, or whose files were cut, never reads back as a normal end."""
import pytest

import tarvex
from conftest import EXAMPLES
from test_keyword_file import _elastic_problem


def _warned():
    p = _elastic_problem()
    p.soil_layers[0].cohesion = (1300.0, 1400.0)  # above 1,250 psf: warning -3041 of soft clay
    return p


def _stopped():
    p = _elastic_problem()
    p.loads = [tarvex.ShearMoment(shear=1000.0, axial=1.0e9)]  # beyond the buckling load: runtime error 44
    return p


@pytest.mark.parametrize("make, status", [(_elastic_problem, 0), (_warned, -3041), (_stopped, 244),
                                          (lambda: _elastic_problem(tolerance=0.5), 166)],
                         ids=["normal end", "one warning", "runtime error", "input error"])
def test_saved_and_loaded_result_keeps_status_tables_and_problem(tmp_path, make, status):
    result = tarvex.run(make(), check=False)
    assert result.status == status
    paths = result.save(tmp_path / "run")
    assert sorted(paths) == ["input", "messages", "plot", "report"]
    for source in (tmp_path / "run", paths["report"], [paths["report"], paths["plot"], paths["messages"]]):
        loaded = tarvex.Result.load(source)
        assert loaded.status == status and loaded.ok == result.ok
        assert loaded.summary.equals(result.summary)
        assert loaded.warnings == result.warnings
    assert tarvex.Result.load(tmp_path / "run").problem == make()
    if status > 0:
        assert (loaded.error.number, loaded.error.block) == (result.error.number, result.error.block)


def test_several_warnings_read_back_as_minus_300(tmp_path):
    p = _warned()
    p.soil_layers[0].bottom = 20.0
    p.soil_layers.append(tarvex.Sand(top=20.0, bottom=60.0, gamma=60.0, phi=50.0))  # phi above 48: -302
    result = tarvex.run(p)
    assert result.status == -300 and len(result.warnings) == 2
    assert tarvex.Result.load(result.save(tmp_path)["report"]).status == -300


@pytest.mark.parametrize("cut", ["messages", "report", "plot"])
def test_files_cut_short_read_back_as_an_error(tmp_path, cut):
    paths = tarvex.run(EXAMPLES / "soft_clay_free_head_us.dat").save(tmp_path)
    with open(paths[cut], "r+b") as f:
        f.truncate(4096)
    loaded = tarvex.Result.load(tmp_path)
    assert not loaded.ok and loaded.error.kind == "output"
    with pytest.raises(tarvex.EngineError, match="incomplete output files"):
        loaded.raise_for_error()


def test_a_folder_of_one_run_written_by_a_host(tmp_path):
    """A host's NAMES.DAT names the files; they need not share a name."""
    result = tarvex.run(EXAMPLES / "soft_clay_free_head_us.dat")
    for name, text in (("pile.dat", result.input_text), ("report.txt", result.report), ("graphs.plt", result.plot_text),
                       ("messages.txt", result.messages)):
        (tmp_path / name).write_text(text, encoding="latin-1")
    (tmp_path / "NAMES.DAT").write_text("pile.dat\nreport.txt\ngraphs.plt\nmessages.txt\n")
    loaded = tarvex.Result.load(tmp_path)
    assert loaded.status == 0 and loaded.input_text == result.input_text and loaded.problem is not None


@pytest.mark.parametrize("layout, error, match", [
    ({}, ValueError, "holds no NAME.out, NAME.plt and NAME.msg"),
    ({"a.out": "", "a.plt": "", "a.msg": "", "b.out": "", "b.plt": "", "b.msg": ""}, ValueError,
     r"holds the files of 2 runs \(a, b\)"),
    ({"a.out": "", "a.msg": ""}, ValueError, "holds no NAME.out"),
])
def test_a_folder_without_one_run_says_why(tmp_path, layout, error, match):
    for name, text in layout.items():
        (tmp_path / name).write_text(text)
    with pytest.raises(error, match=match):
        tarvex.Result.load(tmp_path)


def test_a_missing_file_is_named(tmp_path):
    (tmp_path / "a.out").write_text("")
    with pytest.raises(FileNotFoundError, match="a.plt: no such file"):
        tarvex.Result.load(tmp_path / "a.out")
