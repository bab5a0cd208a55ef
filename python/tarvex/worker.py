"""The engine worker process: `python -m tarvex.worker LIBRARY [SCRATCH]`.

Loads the engine library once, works in the scratch folder SCRATCH (one of its
own when none is given), and answers each request (a list of keyword-file texts)
with one answer per analysis, sent as soon as it has ended."""
import os
import sys

from . import engine


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    # The answers get a descriptor of their own; whatever the engine itself writes
    # to the standard output (before its run files are open) goes nowhere.
    stdin = sys.stdin.buffer
    stdout = os.fdopen(os.dup(1), "wb")
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, 1)
    os.close(devnull)
    sys.stdout = sys.stderr
    try:
        engine._worker_init(argv[0], argv[1] if len(argv) > 1 else None)
        broken = None
    except (OSError, AttributeError) as e:  # no loadable library with TGO: say so to every request
        broken = engine.LibraryNotFound(f"the engine worker cannot load {argv[0]}: {e}")
    engine.send(stdout, engine.READY)  # the time limits of the analyses start from here
    while True:
        try:
            texts = engine.receive(stdin)
        except EOFError:
            return 0
        for text in texts:
            try:
                answer = broken or engine.run_texts([text])[0]
            except Exception as e:  # an answer, not a dead worker
                answer = e
            engine.send(stdout, answer)


if __name__ == "__main__":
    sys.exit(main())
