"""The README's Python example is the script that drew the committed picture."""
from conftest import ROOT


def test_readme_shows_the_example_script_and_its_picture():
    readme = (ROOT / "README.md").read_text()
    script = (ROOT / "docs" / "python_example.py").read_text()
    assert "```python\n" + script + "```" in readme
    picture = "docs/head_deflection_vs_length.png"
    assert f"({picture})" in readme and picture in script
    assert (ROOT / picture).read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"


def test_readme_shows_the_dask_example_which_runs_under_its_guard():
    import os
    import subprocess
    import sys
    readme = (ROOT / "README.md").read_text()
    script = (ROOT / "docs" / "python_dask_example.py").read_text()
    assert "```python\n" + script + "```" in readme
    assert '\nif __name__ == "__main__":\n    main()\n' in script
    env = dict(os.environ, PYTHONPATH=str(ROOT / "python"))
    out = subprocess.run([sys.executable, "docs/python_dask_example.py"], cwd=ROOT, env=env, capture_output=True,
                         text=True, timeout=300)
    assert out.returncode == 0, out.stderr
    lines = out.stdout.splitlines()
    assert lines[0].split() == ["shear", "head_deflection_in", "max_moment_in_lb"]
    assert [float(ln.split()[0]) for ln in lines[1:5]] == [5000.0, 10000.0, 15000.0, 20000.0]
    deflections = [float(ln.split()[1]) for ln in lines[1:5]]
    assert deflections == sorted(deflections)  # a larger head shear deflects the head further
    assert lines[5] == "4 of 4 analyses ended normally"
