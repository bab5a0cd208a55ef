"""Running the engine: one analysis at a time in a worker process of its own.

The engine keeps one program-wide store and works in the current directory, so
it never runs in the caller's process: a worker process loads the library once,
works in its own scratch folder (NAMES.DAT, the input file and the three output
files) and calls TGO(6030) for every analysis it is given. The caller's process
and current directory are never touched.
"""
from __future__ import annotations

import atexit
import ctypes
import ctypes.util
import os
import pickle
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
from dataclasses import dataclass
from pathlib import Path

INTERFACE_VERSION = 6030
LIBRARY_ENV = "TARVEX_LIBRARY"
_LIBRARY_NAMES = ("libtarvex.so", "libtarvex.dylib", "tarvex.dll")

INPUT_NAME = "problem.dat"
REPORT_NAME = "problem.out"
PLOT_NAME = "problem.plt"
MESSAGES_NAME = "problem.msg"


class LibraryNotFound(RuntimeError):
    """The engine library could not be found."""


def find_library() -> str:
    """The engine library: $TARVEX_LIBRARY; else next to this package; else the
    library installed with this package (`cmake --install`, the Debian package);
    else in the build tree of the source checkout (build*/lib); else the one the
    loader finds by its SONAME."""
    env = os.environ.get(LIBRARY_ENV)
    if env:
        if not os.path.isfile(env):
            raise LibraryNotFound(f"{LIBRARY_ENV}={env} names no file")
        return os.path.abspath(env)  # the workers run in folders of their own
    here = Path(__file__).resolve().parent
    for name in _LIBRARY_NAMES:
        if (here / name).is_file():
            return str(here / name)
    installed = _installed_library(here)
    if installed:
        return installed
    root = here.parent.parent
    candidates = sorted(root.glob("build*/lib/libtarvex.*"), key=lambda p: p.stat().st_mtime, reverse=True)
    for c in candidates:
        if c.suffix in (".so", ".dylib", ".dll"):
            return str(c)
    soname = ctypes.util.find_library("tarvex")
    if soname:
        return soname  # a name without a folder: the worker's loader finds it as this process' would
    raise LibraryNotFound(
        f"cannot find the engine library: set {LIBRARY_ENV} to the path of libtarvex.so, "
        f"install it next to the package ({here}) or with it (cmake --install), or build it under {root}/build")


def _installed_library(here: Path):
    """The library that `cmake --install` put beside this installed package, if any."""
    try:
        from . import _installed
    except ImportError:
        return None
    path = os.path.normpath(here / _installed.LIBRARY)
    return path if os.path.isfile(path) else None


@dataclass
class RawRun:
    """What one call of the engine left: its return value and the three output files."""

    status: int
    report: str
    plot: str
    messages: str
    input_text: str
    stderr: str = ""  # what the engine wrote to standard error (an output file it could not write, say)


# ----------------------------------------------------------------- inside a worker process

_engine = None  # (CDLL function, scratch folder) of this worker process


def _worker_init(library: str, scratch: str | None = None):
    """Loads the engine and enters the scratch folder (made here when not given:
    the caller that gives one removes it, even when it had to kill this process)."""
    global _engine
    if scratch is None:
        scratch = tempfile.mkdtemp(prefix="tarvex-")
        atexit.register(shutil.rmtree, scratch, True)
    lib = ctypes.CDLL(library)
    tgo = lib.TGO
    tgo.argtypes = [ctypes.c_int32]
    tgo.restype = ctypes.c_int32
    os.chdir(scratch)
    with open("NAMES.DAT", "w") as f:
        f.write(f"{INPUT_NAME}\n{REPORT_NAME}\n{PLOT_NAME}\n{MESSAGES_NAME}\n")
    _engine = (tgo, scratch)


def _read(name: str) -> str:
    try:
        with open(name, "r", encoding="latin-1", newline="") as f:
            return f.read()
    except OSError:
        return ""


def run_text(input_text: str) -> RawRun:
    """Runs one analysis of a keyword-file text in this worker process."""
    tgo, _ = _engine
    for name in (REPORT_NAME, PLOT_NAME, MESSAGES_NAME):
        if os.path.exists(name):
            os.remove(name)
    with open(INPUT_NAME, "w", encoding="latin-1", newline="") as f:
        f.write(input_text)
    with tempfile.TemporaryFile() as err:
        saved = os.dup(2)
        os.dup2(err.fileno(), 2)
        try:
            status = int(tgo(INTERFACE_VERSION))
        finally:
            os.dup2(saved, 2)
            os.close(saved)
        err.seek(0)
        stderr = err.read().decode("latin-1")
    if stderr:
        sys.stderr.write(stderr)  # where it went before
    return RawRun(status, _read(REPORT_NAME), _read(PLOT_NAME), _read(MESSAGES_NAME), input_text, stderr)


def run_texts(texts) -> list:
    """Runs several analyses one after the other (a chunk of a study); an analysis
    that cannot be started gives its exception in its place."""
    out = []
    for t in texts:
        try:
            out.append(run_text(t))
        except (OSError, ValueError) as e:
            out.append(e)
    return out


# ----------------------------------------------------------------- in the caller's process

DEFAULT_TIMEOUT = 600.0  # seconds per analysis; a real one takes seconds, a long study minutes
START_TIMEOUT = 120.0  # seconds for a new worker process to load the engine (a loaded machine is slow)
READY = "ready"  # the worker's first answer, once it has loaded the engine


class EngineCrashed(RuntimeError):
    """The worker process ended while it ran an analysis."""


class EngineTimeout(EngineCrashed):
    """An analysis did not end within its time limit: its worker process was killed
    (and is replaced for the next analysis)."""


class EngineProcess:
    """A long-lived worker process (`python -m tarvex.worker`) that runs analyses in
    a scratch folder of its own; requests (lists of input texts) and answers (one
    per analysis) are length-prefixed pickles on its standard input and output.
    It is a plain subprocess, so it can also be started from a daemonic process
    such as a Dask worker. A worker that dies, or that does not answer within the
    time limit of an analysis, is killed and replaced; the analysis gets
    EngineCrashed or EngineTimeout in its place and the others run on."""

    def __init__(self, library: str | None = None):
        self.library = library or find_library()
        self._proc = None
        self._scratch = None
        self._lock = threading.Lock()

    def _start(self):
        package_root = str(Path(__file__).resolve().parent.parent)
        env = dict(os.environ)
        env["PYTHONPATH"] = package_root + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
        self._scratch = tempfile.mkdtemp(prefix="tarvex-")
        self._proc = subprocess.Popen([sys.executable, "-m", "tarvex.worker", self.library, self._scratch],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env,
                                      cwd=tempfile.gettempdir())

    def _answer(self, timeout, waiting_for="the analysis did not end"):
        """The next answer of the worker; the worker is killed when it gives none
        within `timeout` seconds (None: no limit)."""
        proc = self._proc
        expired = threading.Event()
        timer = None
        if timeout is not None:
            def stop():
                expired.set()
                proc.kill()
            timer = threading.Timer(timeout, stop)
            timer.daemon = True
            timer.start()
        try:
            return receive(proc.stdout)
        except (OSError, EOFError, pickle.UnpicklingError) as e:
            self._kill()
            if expired.is_set():
                raise EngineTimeout(f"{waiting_for} within {timeout:g} s; "
                                    "its engine worker process was stopped") from None
            raise EngineCrashed("the engine worker process ended during an analysis") from e
        finally:
            if timer is not None:
                timer.cancel()

    def run_texts(self, texts: list, timeout: float | None = DEFAULT_TIMEOUT) -> list:
        """Runs the analyses one after the other, each within `timeout` seconds; an
        analysis that kills or stalls its worker gets EngineCrashed or EngineTimeout
        in its place, and the rest run on a new worker."""
        texts = list(texts)
        out = []
        with self._lock:
            while len(out) < len(texts):
                try:
                    if self._proc is None or self._proc.poll() is not None:
                        self._kill()
                        self._start()
                        if self._answer(START_TIMEOUT, "the engine worker process did not start") != READY:
                            raise EngineCrashed("the engine worker process did not start")
                    send(self._proc.stdin, texts[len(out):])
                except (OSError, EngineCrashed) as e:  # no worker to take the request: the analysis fails
                    self._kill()
                    out.append(e if isinstance(e, EngineCrashed) else
                               EngineCrashed(f"the engine worker process could not be started: {e}"))
                    continue
                try:
                    for _ in range(len(out), len(texts)):
                        out.append(self._answer(timeout))
                except EngineCrashed as e:
                    out.append(e)
        return out

    def run_text(self, text: str, timeout: float | None = DEFAULT_TIMEOUT) -> RawRun:
        answer = self.run_texts([text], timeout)[0]
        if isinstance(answer, BaseException):
            raise answer
        return answer

    def _kill(self):
        if self._proc is not None:
            try:
                self._proc.kill()
                self._proc.wait(5)
            except (OSError, subprocess.TimeoutExpired):
                pass
            for stream in (self._proc.stdin, self._proc.stdout):
                try:
                    stream.close()
                except OSError:
                    pass
            self._proc = None
        self._remove_scratch()

    def _remove_scratch(self):
        if self._scratch is not None:
            shutil.rmtree(self._scratch, ignore_errors=True)
            self._scratch = None

    def close(self):
        with self._lock:
            if self._proc is not None and self._proc.poll() is None:
                try:
                    self._proc.stdin.close()
                    self._proc.wait(5)
                except (OSError, subprocess.TimeoutExpired):
                    self._kill()
            self._proc = None
            self._remove_scratch()


def send(stream, obj):
    data = pickle.dumps(obj, protocol=pickle.HIGHEST_PROTOCOL)
    stream.write(struct.pack("<Q", len(data)))
    stream.write(data)
    stream.flush()


def receive(stream):
    head = stream.read(8)
    if len(head) < 8:
        raise EOFError
    (n,) = struct.unpack("<Q", head)
    data = stream.read(n)
    if len(data) < n:
        raise EOFError
    return pickle.loads(data)


_engines: dict = {}
_engines_lock = threading.Lock()


def process_engine() -> EngineProcess:
    """The worker of this process for single analyses (one per library path)."""
    library = find_library()
    with _engines_lock:
        eng = _engines.get(library)
        if eng is None:
            eng = _engines[library] = EngineProcess(library)
        return eng


@atexit.register
def _close_engines():
    for eng in list(_engines.values()):
        eng.close()
