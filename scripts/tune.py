#!/usr/bin/env python3
"""Searches the formula parameters of data/tables/generate.py for tables that
meet the balance targets, with Optuna, and writes the best parameters, the
tables they give and their balance report.

    python3 scripts/tune.py --citysweep build/default/app/citysweep --trials 40

(`make tune` does this.) Each trial writes the tables of its parameters,
compiles them, runs every sim of the targets file in parallel on every core
and scores the runs by their distance from the targets (0: all met). A run
that fails or takes too long fails its trial, which the study records and
passes over. The study lives in Optuna's storage: an SQLite file by default,
or any database URL that Optuna takes (--storage), so that several machines
running this command on one URL work on one study. Trials are deterministic:
the same parameters give the same runs, and --seed fixes the parameters the
sampler proposes.

--apply writes the best trial's parameters into data/tables/params.json
(which generate.py reads over its defaults) and its tables into
data/tables; `make balance` then remakes the report in docs/.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

import optuna

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TABLES = os.path.join(ROOT, "data", "tables")
GENERATE = os.path.join(TABLES, "generate.py")
sys.path.insert(0, HERE)
sys.path.insert(0, TABLES)
import balance  # noqa: E402
import generate  # noqa: E402


class RunFailed(Exception):
    """A trial whose tables or sims did not come out."""


def suggest(trial):
    """The trial's parameters, each within generate.py's bounds."""
    values = {}
    for name, bounds in generate.TUNABLE.items():
        if isinstance(bounds, list):
            values[name] = [trial.suggest_float("%s_%d" % (name, i), low, high, log=True)
                            for i, (low, high) in enumerate(bounds)]
            # A longer absence never pays less, a later world never takes less.
            values[name].sort()
        else:
            values[name] = trial.suggest_float(name, *bounds, log=True)
    return values


def parameters_of(trial):
    """The parameters of a finished trial, in generate.py's shape."""
    values = {}
    for name, bounds in generate.TUNABLE.items():
        if isinstance(bounds, list):
            values[name] = sorted(trial.params["%s_%d" % (name, i)] for i in range(len(bounds)))
        else:
            values[name] = trial.params[name]
    return values


def make_tables(citysweep, parameters, folder):
    """Writes the parameters, their CSVs and the compiled tables into
    `folder`; returns the resources folder the game reads them from."""
    csv_dir = os.path.join(folder, "tables")
    resources = os.path.join(folder, "resources")
    os.makedirs(folder, exist_ok=True)
    params = os.path.join(folder, "params.json")
    with open(params, "w") as f:
        json.dump(parameters, f, indent=2, sort_keys=True)
    for command in ([sys.executable, GENERATE, "--params", params, "--out", csv_dir],
                    [citysweep, "tables", "build", csv_dir, os.path.join(resources, "ExcelData")]):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            raise RunFailed("%s: %s" % (" ".join(command[:3]), done.stderr.strip()))
    return csv_dir, resources


def score(targets, runs, folder, csv_dir):
    """The sum of the targets' distances and the verdicts themselves."""
    measured = [balance.Measured(run, folder) for run in runs]
    text, verdicts = balance.report(targets, runs, measured, csv_dir)
    return sum(v.distance for v in verdicts), verdicts, text, measured


def objective(args, targets, runs):
    def run_trial(trial):
        folder = os.path.join(args.work, "trial-%d" % trial.number)
        csv_dir, resources = make_tables(args.citysweep, suggest(trial), folder)
        failed = balance.run_all(args.citysweep, folder, runs, args.jobs, resources, args.timeout)
        problems = ["%s: %s" % (k, why) for k, why in failed.items() if why]
        if problems:
            raise RunFailed("; ".join(problems))
        total, verdicts, _, _ = score(targets, runs, folder, csv_dir)
        trial.set_user_attr("targets failed", sum(v.outcome == balance.FAIL for v in verdicts))
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
        return total

    return run_trial


def write_best(args, targets, runs, study):
    best = study.best_trial
    folder = os.path.join(args.work, "best")
    shutil.rmtree(folder, ignore_errors=True)
    parameters = parameters_of(best)
    csv_dir, resources = make_tables(args.citysweep, parameters, folder)
    failed = balance.run_all(args.citysweep, folder, runs, args.jobs, resources, args.timeout)
    if any(failed.values()):
        raise SystemExit("tune: the best trial's runs failed again: %s" % failed)
    total, verdicts, text, measured = score(targets, runs, folder, csv_dir)
    with open(os.path.join(folder, "balance.md"), "w") as f:
        f.write(text)
    balance.plot(targets, runs, measured, os.path.join(folder, "balance.png"))
    print("tune: best is trial %d, distance %.3f (%d targets not met); parameters, tables and "
          "report in %s" % (best.number, total, sum(v.outcome == balance.FAIL for v in verdicts),
                            folder))
    if args.apply:
        with open(os.path.join(TABLES, "params.json"), "w") as f:
            json.dump(parameters, f, indent=2, sort_keys=True)
            f.write("\n")
        for name in os.listdir(csv_dir):
            shutil.copy(os.path.join(csv_dir, name), os.path.join(TABLES, name))
        print("tune: wrote data/tables/params.json and the tables; run `make balance` for docs/")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--citysweep", required=True, help="the citysweep command to run")
    parser.add_argument("--targets", default=balance.TARGETS_FILE, help="the targets file")
    parser.add_argument("--work", default="build/default/tune",
                        help="folder for the trials' tables and runs, and the best one's")
    parser.add_argument("--storage", default=None,
                        help="Optuna storage URL (default: an SQLite file in --work); the same "
                        "URL on several machines shares one study")
    parser.add_argument("--study", default="citysweep-balance", help="the study's name")
    parser.add_argument("--trials", type=int, default=20, help="trials to run here")
    parser.add_argument("--seed", type=int, default=1, help="the sampler's seed")
    parser.add_argument("--jobs", type=int, default=None, help="sims at once (every core)")
    parser.add_argument("--timeout", type=float, default=900,
                        help="seconds a sim may take before its trial fails")
    parser.add_argument("--keep", action="store_true", help="keep every trial's runs")
    parser.add_argument("--apply", action="store_true",
                        help="write the best parameters and tables into data/tables")
    args = parser.parse_args()
    targets, runs = balance.load_targets(args.targets)
    os.makedirs(args.work, exist_ok=True)
    storage = args.storage or "sqlite:///" + os.path.abspath(os.path.join(args.work, "study.db"))
    study = optuna.create_study(study_name=args.study, storage=storage, direction="minimize",
                                load_if_exists=True,
                                sampler=optuna.samplers.TPESampler(seed=args.seed))
    if args.trials:
        study.optimize(objective(args, targets, runs), n_trials=args.trials,
                       catch=(RunFailed,))
    if not [t for t in study.trials if t.state == optuna.trial.TrialState.COMPLETE]:
        raise SystemExit("tune: no trial of study %s has finished" % args.study)
    write_best(args, targets, runs, study)
    return 0


if __name__ == "__main__":
    sys.exit(main())
