"""Whole-process figures for the side-by-side comparisons that time or weigh a program from outside.

run(cmd) starts one process and returns its wall seconds and peak resident memory (MB, the kernel's own
accounting of the finished child); median() is the figure to quote on a shared, noisy machine. Imported by
bench/startup/compare.sh and bench/memory/compare.sh.
"""
import os
import subprocess
import time


def run(cmd, env=None, stdin_text=None, timeout=300):
    """(wall seconds, peak RSS in MB, exit code) of one run of cmd; output is thrown away."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdin=subprocess.PIPE if stdin_text is not None else subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if stdin_text is not None:
        proc.stdin.write(stdin_text)
        proc.stdin.close()
    deadline = start + timeout
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid == proc.pid:
            break
        if time.perf_counter() > deadline:
            proc.kill()
            pid, status, usage = os.wait4(proc.pid, 0)
            break
        time.sleep(0.002)
    wall = time.perf_counter() - start
    err = proc.stderr.read() if proc.stderr else ""
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0 and err:
        print(err.strip().splitlines()[-1])
    return wall, usage.ru_maxrss / 1024.0, proc.returncode


def median(values):
    values = sorted(values)
    n = len(values)
    if n == 0:
        return 0.0
    return values[n // 2] if n % 2 else 0.5 * (values[n // 2 - 1] + values[n // 2])
