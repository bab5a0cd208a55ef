"""What the package needs and what it survives: import without the optional
modules (and without numpy and pandas), an analysis that kills or stalls its
worker process, output files cut short, and the library of an installed package."""
import os
import subprocess
import sys
import textwrap

import pytest

import tarvex
from conftest import EXAMPLES, ROOT


def test_import_and_run_without_matplotlib_and_dask():
    script = textwrap.dedent(f"""
        import sys
        sys.modules["matplotlib"] = None    # as if they were not installed
        sys.modules["distributed"] = None
        sys.path.insert(0, {str(ROOT / "python")!r})
        import tarvex
        r = tarvex.run({str(EXAMPLES / "soft_clay_free_head_us.dat")!r})
        print(r.summary.loc[1, "head_shear_lb"])
        try:
            r.plot_response()
        except ImportError as e:
            print(e)
    """)
    out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert out.returncode == 0, out.stderr
    assert out.stdout.splitlines() == ["15000.0", "tarvex plots need matplotlib: install python3-matplotlib"]


def test_import_without_numpy_and_pandas_says_which_debian_packages_to_install():
    script = f"import sys; sys.path.insert(0, {str(ROOT / 'python')!r}); import tarvex"
    out = subprocess.run([sys.executable, "-S", "-c", script], capture_output=True, text=True, timeout=60)
    assert out.returncode == 1
    last = out.stderr.strip().splitlines()[-1]
    assert last == (f"ImportError: tarvex needs numpy and pandas, which {sys.executable} cannot import: install "
                    "the Debian packages python3-numpy python3-pandas (scripts/install-deps installs them), and "
                    "run tarvex with /usr/bin/python3, the interpreter that has them")


FAKE_ENGINE = r"""
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
// Stands in for the engine; the first line of the input file says what to do:
// CRASH aborts, HANG never returns, CUT leaves its files cut short and returns 0,
// FULL fails to write its runtime messages (a full disk), anything else writes
// whole files and returns 0.
extern "C" int TGO(int) {
    std::ifstream in("problem.dat");
    std::string first;
    std::getline(in, first);
    if (first == "CRASH") std::abort();
    if (first == "HANG") std::this_thread::sleep_for(std::chrono::hours(1));
    if (first == "FULL") {  // the runtime message file cannot take its last lines
        std::ofstream("problem.msg") << "Input of data completed\n";
        std::fputs("**** Runtime Error No. 51 ****\nproblem.msg: No space left on device\n", stderr);
        return 251;
    }
    std::string end = first == "CUT" ? "" : "\nThe analysis ended normally. \n\n";
    std::ofstream("problem.msg") << "Input of data completed\n" << end;
    std::ofstream("problem.out") << "Fake report\n" << end;
    std::ofstream("problem.plt") << "    1" << std::string(75, ' ') << "Line 2 : Total number of sections"
                                 << (first == "CUT" ? "" : "\n");
    return 0;
}
"""


@pytest.fixture(scope="module")
def fake_engine(tmp_path_factory):
    """The path of the fake engine library, built with the system's C++ compiler."""
    folder = tmp_path_factory.mktemp("fake-engine")
    source = folder / "fake.cpp"
    source.write_text(FAKE_ENGINE)
    library = folder / "libfake.so"
    try:
        subprocess.run(["c++", "-shared", "-fPIC", str(source), "-o", str(library)], check=True, timeout=120)
    except (OSError, subprocess.CalledProcessError):
        pytest.skip("no C++ compiler")
    return library


def _inputs(folder, first_lines):
    paths = []
    for k, first in enumerate(first_lines):
        paths.append(folder / f"in{k}.dat")
        paths[-1].write_text(first + "\n")
    return paths


def test_an_analysis_that_kills_its_worker_stops_no_other(tmp_path, monkeypatch, fake_engine):
    inputs = _inputs(tmp_path, ["fine", "CRASH", "fine", "fine"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    table = tarvex.run_many(inputs, workers=2, chunksize=2, progress=False)
    assert table["status"].tolist()[:1] + table["status"].tolist()[2:] == [0, 0, 0]
    assert table["error"].tolist() == [None, "engine: the engine worker process ended during an analysis", None, None]
    assert table["error"].isna().tolist() == [True, False, True, True]
    assert table["result"][3].plot.first(2).values == {"sections": 1}


# A fine analysis of the fake engine takes microseconds: 5 s tell it from a hung one on a loaded machine.
HUNG = "engine: the analysis did not end within 5 s; its engine worker process was stopped"


def test_a_hung_analysis_is_stopped_and_the_study_completes(tmp_path, monkeypatch, fake_engine):
    inputs = _inputs(tmp_path, ["fine", "HANG", "fine", "fine", "fine"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    table = tarvex.run_many(inputs, workers=2, chunksize=2, progress=False, timeout=5.0)
    assert table["error"].tolist() == [None, HUNG, None, None, None]
    assert table["status"].tolist()[2:] == [0, 0, 0]
    with pytest.raises(tarvex.EngineTimeout, match="within 5 s"):
        tarvex.run(inputs[1], timeout=5.0)
    assert tarvex.run(inputs[0], timeout=5.0).ok  # the stopped worker was replaced


def test_a_hung_analysis_on_dask_is_stopped_and_the_study_completes(tmp_path, monkeypatch, fake_engine):
    distributed = pytest.importorskip("distributed")
    inputs = _inputs(tmp_path, ["fine", "HANG", "fine", "fine"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))  # the Dask worker processes inherit it
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=50) as cluster, distributed.Client(cluster) as client:
        table = tarvex.run_many(inputs, client=client, progress=False, timeout=5.0)
    assert table["error"].tolist() == [None, HUNG, None, None]
    assert table["status"].tolist()[2:] == [0, 0]


def test_cut_output_files_are_an_error_never_a_result(tmp_path, monkeypatch, fake_engine):
    inputs = _inputs(tmp_path, ["fine", "CUT"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    assert tarvex.run(inputs[0]).ok
    with pytest.raises(tarvex.EngineError) as e:
        tarvex.run(inputs[1])
    assert e.value.number is None and e.value.kind == "output"
    assert e.value.block.splitlines() == [
        'the runtime message file does not end with "The analysis ended normally." (24 characters)',
        'the output report does not end with "The analysis ended normally." (12 characters)',
        "the plot output file is empty or ends within a record (113 characters)"]
    assert not e.value.result.ok
    table = tarvex.run_many(inputs, workers=1, progress=False)
    assert table["error"][0] is None and table["error"][1].startswith("output files incomplete: the runtime message")


def test_an_installed_package_finds_the_library_installed_with_it(tmp_path):
    """The layout of `cmake --install` and of the Debian package: PREFIX/lib/libtarvex.so.1
    and the package in PREFIX/lib/python3/dist-packages, with no environment variable."""
    import shutil
    prefix = tmp_path / "prefix"
    package = prefix / "lib" / "python3" / "dist-packages" / "tarvex"
    shutil.copytree(ROOT / "python" / "tarvex", package, ignore=shutil.ignore_patterns("__pycache__"))
    (package / "_installed.py").write_text('LIBRARY = "../../../libtarvex.so.1"\n')
    shutil.copy(tarvex.find_library(), prefix / "lib" / "libtarvex.so.1")
    env = {k: v for k, v in os.environ.items() if k not in ("TARVEX_LIBRARY", "PYTHONPATH")}
    env["PYTHONPATH"] = str(package.parent)
    script = ("import tarvex, sys; print(tarvex.find_library()); "
              f"print(tarvex.run({str(EXAMPLES / 'soft_clay_free_head_us.dat')!r}).summary.iloc[0, 0])")
    out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120, env=env,
                         cwd=tmp_path)
    assert out.returncode == 0, out.stderr
    assert out.stdout.splitlines() == [str(prefix / "lib" / "libtarvex.so.1"), "15000.0"]


STALLING_TASK = """
import time
from tarvex import api

def stalling_task(text, timeout):
    if text.startswith("STALL"):  # the Dask worker itself stops answering, not its engine
        time.sleep(3600)
    return api._dask_task(text, timeout)
"""


def test_a_stalled_dask_worker_is_restarted_and_the_study_completes(tmp_path, monkeypatch, fake_engine):
    distributed = pytest.importorskip("distributed")
    from tarvex import api
    namespace = {"__name__": "__main__"}  # Dask sends a function of __main__ by value
    exec(STALLING_TASK, namespace)
    inputs = _inputs(tmp_path, ["fine", "STALL", "fine", "fine"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    monkeypatch.setattr(api, "DASK_GRACE", 5.0)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=50) as cluster, distributed.Client(cluster) as client:
        done = api._run_dask(client, inputs, False, 5.0, task=namespace["stalling_task"])
        assert len(client.scheduler_info()["workers"]) == 2  # the stalled worker was replaced
    errors = [error for _, error, _ in done]
    assert errors == [None, "engine: the Dask worker running the analysis finished nothing for 10 s; it was restarted",
                      None, None]


def test_an_output_file_the_engine_could_not_write_raises_its_error(tmp_path, monkeypatch, fake_engine):
    inputs = _inputs(tmp_path, ["FULL", "fine"])
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    with pytest.raises(tarvex.EngineError) as e:
        tarvex.run(inputs[0])
    assert (e.value.number, e.value.kind) == (51, "runtime")
    assert e.value.block == "**** Runtime Error No. 51 ****\nproblem.msg: No space left on device"
    table = tarvex.run_many(inputs, workers=1, progress=False)
    assert table["error"].tolist() == ["runtime error 51: problem.msg: No space left on device", None]


@pytest.mark.parametrize("first, message", [
    ("CUT", "The analysis left incomplete output files.\n\nthe runtime message file does not end with"),
    ("CRASH", "tarvex: the engine worker process ended during an analysis"),
    ("HANG", "tarvex: the analysis did not end within 5 s; its engine worker process was stopped"),
])
def test_command_line_says_what_went_wrong(tmp_path, monkeypatch, fake_engine, capsys, first, message):
    from tarvex.__main__ import main
    monkeypatch.setenv("TARVEX_LIBRARY", str(fake_engine))
    assert main(["run", str(_inputs(tmp_path, [first])[0]), "--timeout", "5"]) == 1
    assert capsys.readouterr().err.startswith(message)
