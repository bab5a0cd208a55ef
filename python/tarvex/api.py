"""Running analyses: one (`run`), many on a local pool or a Dask cluster
(`run_many`), and the problems of a parametric study (`sweep`)."""
from __future__ import annotations

import atexit
import copy
import itertools
import math
import os
import queue
import re
import threading
from concurrent.futures import ThreadPoolExecutor, as_completed

from . import engine
from .problem import ElasticSection, Options, Problem, ProblemError, ShearMoment, SoilLayer
from .result import EngineError, Result


def _input_text(item):
    """(keyword-file text, Problem or None) of a Problem or of a path."""
    if isinstance(item, Problem):
        return item.to_text(), item
    if isinstance(item, (str, os.PathLike)):
        with open(item, "r", encoding="latin-1", newline="") as f:
            return f.read(), None
    raise TypeError(f"expected a tarvex.Problem or the path of an input file, got {type(item).__name__}")


def _result(raw: engine.RawRun, problem=None) -> Result:
    return Result(raw.status, raw.report, raw.plot, raw.messages, raw.input_text, problem, raw.stderr)


def run(problem_or_path, check: bool = True, timeout: float | None = engine.DEFAULT_TIMEOUT) -> Result:
    """Runs one analysis in a worker process of its own and returns its Result.

    An error stop, or output files that the engine did not write to their end,
    raise EngineError (number, kind, block; the result is on it) unless check is
    False. Warnings are on the result (`status`, `warnings`). An analysis that
    has not ended after `timeout` seconds (None: no limit) is stopped, its worker
    killed, and EngineTimeout raised.
    """
    text, problem = _input_text(problem_or_path)
    result = _result(engine.process_engine().run_text(text, timeout), problem)
    if check:
        result.raise_for_error()
    return result


# ----------------------------------------------------------------- p-y curves

def py_curve(layer, depth: float, pile_width: float, units: str = "USCS", section=None, cyclic: bool = False,
             num_cycles: float = 0, timeout: float | None = engine.DEFAULT_TIMEOUT):
    """The p-y curve of a soil layer at a depth, as a table (y, p and the model),
    from a small analysis of its own: a pile through the layer, its p-y curve
    asked for at that depth.

    layer: a soil layer record, or the list of layers of a profile (the curve
    then has the layering correction of that profile). depth: below the pile
    head, in ft (US) / m (SI), as the layers' depths are. pile_width: in in (US) /
    mm (SI). units: "USCS" or "SI". section: the pile section record (default: a
    solid elastic circular section of that width, concrete-like); a model that
    uses the bending stiffness of the pile (massive rock) takes it from there.
    """
    layers = list(layer) if isinstance(layer, (list, tuple)) else [layer]
    if units not in ("USCS", "SI"):
        raise ProblemError(f"units = {units!r}: p-y curves are made in \"USCS\" or \"SI\" units")
    if not layers or not all(isinstance(x, SoilLayer) for x in layers):
        raise ProblemError(f"layer = {layer!r}: expected a soil layer record or a list of them")
    bottom = max(x.bottom for x in layers)
    if not layers[0].top <= depth <= bottom:
        raise ProblemError(f"depth = {depth!r}: must lie within the layers, from {layers[0].top!r} to {bottom!r}")
    if section is None:
        b = pile_width
        area, inertia = math.pi * b * b / 4.0, math.pi * b ** 4 / 64.0
        section = ElasticSection(length=bottom, shape=2, modulus=3.6e6 if units == "USCS" else 2.5e7,
                                 width_top=b, width_bottom=b, area_top=area, area_bottom=area,
                                 inertia_top=inertia, inertia_bottom=inertia)
    else:
        section = copy.deepcopy(section)
        section.length = bottom
    problem = Problem(
        title=[f"p-y curve at depth {depth:g}"],
        options=Options(units=units, cyclic=cyclic, num_cycles=num_cycles, print_summary_only=True,
                        print_py_curves=True),
        sections=[section], soil_layers=copy.deepcopy(layers),
        loads=[ShearMoment(shear=1.0 if units == "USCS" else 0.001)], py_depths=[depth])
    curves = run(problem, timeout=timeout).py_curves
    if curves.empty:
        raise ProblemError(f"{type(layers[0]).__name__}: the engine gives no p-y curve at depth {depth!r} "
                           "(a frozen soil layer has none)")
    return curves.drop(columns="curve").reset_index(drop=True)


# ----------------------------------------------------------------- studies

class _LocalPool:
    """Long-lived engine workers of this process, one per slot, each driven by a
    thread of the caller that prepares the inputs and reads the results of its
    chunk while the other workers compute."""

    def __init__(self, workers: int):
        self.workers = workers
        self.engines = queue.Queue()
        self._all = [engine.EngineProcess() for _ in range(workers)]
        for e in self._all:
            self.engines.put(e)
        self.threads = ThreadPoolExecutor(max_workers=workers, thread_name_prefix="tarvex")

    def run_chunk(self, texts, timeout):
        eng = self.engines.get()
        try:
            return eng.run_texts(texts, timeout)
        finally:
            self.engines.put(eng)

    def close(self):
        self.threads.shutdown(wait=True)
        for e in self._all:
            e.close()


_pools: dict = {}
_pools_lock = threading.Lock()


@atexit.register
def _close_pools():
    for pool in list(_pools.values()):
        pool.close()


def _local_pool(workers: int) -> _LocalPool:
    with _pools_lock:
        key = (workers, engine.find_library())
        pool = _pools.get(key)
        if pool is None:
            pool = _pools[key] = _LocalPool(workers)
        return pool


def _progress(total, enabled):
    if not enabled or total < 2:
        return None
    try:
        from tqdm.auto import tqdm
    except ImportError:
        return None
    return tqdm(total=total, unit="analysis", leave=False)


def _prepare(item):
    """(text, problem, None) of an item, or (None, None, error text)."""
    try:
        text, prob = _input_text(item)
        return text, prob, None
    except (ProblemError, OSError) as e:
        return None, None, f"problem: {e}"


def _finish(raw, prob, error):
    """(Result or None, error text, summary of the first load case) of one analysis."""
    if error is not None:
        return None, error, {}
    if isinstance(raw, Exception):
        return None, f"engine: {raw}", {}
    res = _result(raw, prob)
    err = res.error
    return res, (_error_text(err) if err is not None else None), res.case_summary(1)


def _local_chunk(pool, items, timeout):
    prepared = [_prepare(item) for item in items]
    texts = [t for t, _, e in prepared if e is None]
    raws = iter(pool.run_chunk(texts, timeout) if texts else [])
    return [_finish(next(raws) if e is None else None, p, e) for _, p, e in prepared]


def _run_local(items, workers, progress, chunksize, timeout):
    workers = workers or os.cpu_count() or 1
    pool = _local_pool(workers)
    if chunksize is None:
        chunksize = max(1, min(32, len(items) // (workers * 8)))
    out = [None] * len(items)
    bar = _progress(len(items), progress)
    futures = {pool.threads.submit(_local_chunk, pool, items[i:i + chunksize], timeout): i
               for i in range(0, len(items), chunksize)}
    for fut in as_completed(futures):
        i = futures[fut]
        done = fut.result()
        out[i:i + len(done)] = done
        if bar:
            bar.update(len(done))
    if bar:
        bar.close()
    return out


def _dask_task(text: str, timeout):
    """A Dask task: one analysis in the engine worker of the Dask worker's process,
    stopped after `timeout` seconds."""
    return engine.process_engine().run_texts([text], timeout)[0]


DASK_GRACE = 120.0  # seconds beyond an analysis' time limit before a silent Dask worker is restarted


def _run_dask(client, items, progress, timeout, task=_dask_task):
    try:
        from distributed import wait
    except ImportError as e:  # pragma: no cover - needs a client, so Dask is there
        raise ImportError("run_many(client=...) needs Dask: install python3-distributed") from e
    prepared = [_prepare(item) for item in items]
    runnable = [k for k, (_, _, e) in enumerate(prepared) if e is None]
    futures = client.map(task, [prepared[k][0] for k in runnable], [timeout] * len(runnable), pure=False)
    position = {f.key: k for k, f in zip(runnable, futures)}
    bar = _progress(len(futures), progress)
    out = [_finish(None, None, e) if e is not None else None for _, _, e in prepared]

    def finish(fut, answer):
        k = position[fut.key]
        out[k] = _finish(answer, prepared[k][1], None)
        if bar:
            bar.update(1)

    # Every task ends within its time limit, as its engine worker is stopped then;
    # a Dask worker that finishes nothing for longer has stalled itself.
    silence = None if timeout is None else timeout + DASK_GRACE
    pending = set(futures)
    while pending:
        try:
            done, pending = wait(pending, timeout=silence, return_when="FIRST_COMPLETED")
        except TimeoutError:
            stalled = _restart_stalled(client, pending)
            pending -= stalled
            for fut in stalled:
                finish(fut, engine.EngineTimeout(f"the Dask worker running the analysis finished nothing "
                                                 f"for {silence:g} s; it was restarted"))
            continue
        for fut in done:
            try:
                answer = fut.result()
            except Exception as e:  # the task failed on its worker (a lost worker, say)
                answer = e
            finish(fut, answer)
    if bar:
        bar.close()
    return out


def _restart_stalled(client, pending) -> set:
    """Cancels the pending tasks that Dask workers are running and restarts those
    workers; the tasks still waiting for a worker stay pending."""
    processing = client.processing()
    running = {key for keys in processing.values() for key in keys}
    stalled = {f for f in pending if f.key in running}
    workers = [w for w, keys in processing.items() if any(f.key in keys for f in stalled)]
    client.cancel(list(stalled))
    if workers:
        client.restart_workers(workers)
    return stalled


def _error_text(err: EngineError) -> str:
    if err.number is None:
        return "output files incomplete: " + "; ".join(err.block.splitlines())
    lines = [ln.strip() for ln in err.block.splitlines()[1:] if ln.strip()]
    text = f"{err.kind} error {err.number}"
    return text + (": " + " ".join(lines) if lines else "")


def run_many(problems, workers=None, client=None, progress=True, chunksize=None,
             timeout: float | None = engine.DEFAULT_TIMEOUT):
    """Runs many analyses and returns one row per problem, in the order given.

    problems: Problems or paths of input files (a `sweep` adds its parameters as
    the first columns). Locally the analyses run on `workers` long-lived worker
    processes (one per core by default); with a `dask.distributed.Client` they
    run as tasks on its cluster. A failed analysis never stops the others: its
    `error` column holds the error, a missing value (None) for a normal end. An
    analysis that has not ended after `timeout` seconds (None: no limit) is
    stopped, its worker killed and replaced, and its row gets the time-out as
    its error. The other columns are
    the summary of the first load case, `status` (the engine's return value) and
    `result` (the full Result). On a cluster the package must be importable by
    the workers and find the engine library there (TARVEX_LIBRARY or installed).
    """
    import pandas as pd
    items = list(problems)
    params = getattr(problems, "parameters", None)
    if client is not None:
        done = _run_dask(client, items, progress, timeout)
    else:
        done = _run_local(items, workers, progress, chunksize, timeout) if items else []
    rows = []
    for k, (res, error, summary) in enumerate(done):
        row = dict(params[k]) if params is not None else {}
        row.update(summary)
        row["status"] = res.status if res is not None else None
        row["error"] = error
        row["result"] = res
        rows.append(row)
    df = pd.DataFrame(rows, columns=None if rows else ["status", "error", "result"])
    front = [c for c in df.columns if c not in ("status", "error", "result")]
    return df[front + ["status", "error", "result"]]


# ----------------------------------------------------------------- parametric studies

class Sweep(list):
    """The problems of a parametric study; `parameters` holds the values of each."""

    parameters: list


_SHORTCUTS = {
    "pile_length": "the total pile length (the last section is lengthened or shortened)",
    "shear": "the head shear of every load case that has one",
    "moment": "the head moment of every load case that has one",
    "deflection": "the head deflection of every load case that has one",
    "axial": "the axial thrust of every load case",
}


def _set_path(obj, path: str, value):
    """Sets an attribute path such as "sections[0].length" or "soil_layers[*].cohesion"."""
    parts = re.findall(r"\[(\*|-?\d+)\]|\.?([A-Za-z_]\w*)", path)
    targets = [obj]
    for n, (index, name) in enumerate(parts):
        last = n == len(parts) - 1
        nxt = []
        for t in targets:
            if name:
                if last:
                    if not hasattr(t, name):
                        raise ProblemError(f"{path}: {type(t).__name__} has no field {name!r}")
                    setattr(t, name, value)
                else:
                    nxt.append(getattr(t, name))
            elif index == "*":
                nxt.extend(t)
            else:
                nxt.append(t[int(index)])
        targets = nxt
    if parts and not parts[-1][1]:
        raise ProblemError(f"{path}: must end with a field name")


def _apply(problem: Problem, name: str, value):
    if name == "pile_length":
        body = [s for s in problem.sections if s.type_code != 14]
        rest = problem.pile_length - body[-1].length
        if value - rest <= 0:
            raise ProblemError(f"pile_length = {value!r}: shorter than the sections above the last one")
        body[-1].length = value - rest
    elif name in ("shear", "moment", "deflection"):
        for load in problem.loads:
            if name in load.conditions:
                setattr(load, name, value)
    elif name == "axial":
        for load in problem.loads:
            load.axial = value
    else:
        _set_path(problem, name.replace("__", "."), value)


def sweep(problem: Problem, ranges: dict | None = None, **named) -> Sweep:
    """The problems of a parametric study: every combination of the values given.

    Names are shortcuts (pile_length, shear, moment, deflection, axial) or
    attribute paths of the problem, given in `ranges` ({"soil_layers[0].cohesion":
    [...]}) or as keywords with "__" for "." (options__increments=[...]).
    The first name varies slowest.
    """
    axes = dict(ranges or {})
    axes.update(named)
    names = list(axes)
    out = Sweep()
    out.parameters = []
    for combo in itertools.product(*(list(axes[n]) for n in names)):
        p = copy.deepcopy(problem)
        for name, value in zip(names, combo):
            _apply(p, name, value)
        out.append(p)
        out.parameters.append(dict(zip(names, combo)))
    return out

