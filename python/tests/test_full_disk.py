"""The real engine on a full disk: the package reports the engine's error for
output files it could not write, and never returns their cut text as a result."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import pytest

from conftest import EXAMPLES

PACKAGE = Path(__file__).resolve().parents[1]


@pytest.fixture
def small_disk():
    """A 64 KiB file system of the test's own (a tmpfs; needs the right to mount)."""
    folder = tempfile.mkdtemp(prefix="tarvex-small-disk-")
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                             capture_output=True).returncode == 0
    if not mounted:
        os.rmdir(folder)
        pytest.skip("no right to mount a small file system here")
    yield folder
    subprocess.run(["umount", folder], check=False)
    os.rmdir(folder)


def test_outputs_cut_by_a_full_disk_are_the_engines_error(small_disk):
    # The worker's scratch folder, where the engine writes its three files, lies on the small disk.
    env = dict(os.environ, TMPDIR=small_disk, PYTHONPATH=str(PACKAGE))
    done = subprocess.run([sys.executable, "-m", "tarvex", "run", str(EXAMPLES / "pipe_clay_over_sand_study_us.dat")],
                          env=env, capture_output=True, text=True, timeout=300)
    said = done.stdout + done.stderr
    assert done.returncode == 1, said
    assert "The analysis stopped on runtime error 51." in said
    assert "cannot be written: No space left on device." in said
    assert "ended normally" not in said
