#!/usr/bin/env python3
"""Tests of run-client.sh's build: how many jobs it asks of CMake."""
import os
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run-client.sh")

# A cmake that notes its arguments and fails the build, which ends the script
# before the client would run.
FAKE_CMAKE = """#!/bin/sh
echo "$@" >> "$CMAKE_LOG"
case " $* " in *" --build "*) exit 3;; esac
exit 0
"""


def build_arguments(environment):
    """The arguments run-client.sh gives `cmake --build` in that environment."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "tools"))
        os.makedirs(os.path.join(root, "bin"))
        shutil.copy(SCRIPT, os.path.join(root, "tools", "run-client.sh"))
        with open(os.path.join(root, "tools", "setup.sh"), "w") as setup:
            setup.write("exit 0\n")
        cmake = os.path.join(root, "bin", "cmake")
        with open(cmake, "w") as fake:
            fake.write(FAKE_CMAKE)
        os.chmod(cmake, 0o755)
        log = os.path.join(root, "cmake.log")
        env = {k: v for k, v in os.environ.items() if k != "CMAKE_BUILD_PARALLEL_LEVEL"}
        env.update(environment, PATH=os.path.join(root, "bin") + os.pathsep + env["PATH"], CMAKE_LOG=log)
        run = subprocess.run(["bash", os.path.join(root, "tools", "run-client.sh"), "--headless"], env=env,
                             capture_output=True, text=True)
        assert run.returncode == 3, run.stderr
        with open(log) as lines:
            builds = [line.split() for line in lines if line.startswith("--build")]
        assert len(builds) == 1, builds
        return builds[0]


def jobs(arguments):
    return arguments[arguments.index("-j") + 1]


class RunClientJobs(unittest.TestCase):
    def test_the_environment_s_level_holds_where_it_is_set(self):
        self.assertEqual(jobs(build_arguments({"CMAKE_BUILD_PARALLEL_LEVEL": "2"})), "2")

    def test_one_job_a_core_otherwise(self):
        cores = subprocess.check_output(["nproc"], text=True).strip()
        self.assertEqual(jobs(build_arguments({})), cores)
        self.assertEqual(jobs(build_arguments({"CMAKE_BUILD_PARALLEL_LEVEL": ""})), cores)


if __name__ == "__main__":
    unittest.main()
