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
(which generate.py reads over its defaults), its tables into data/tables
and an account of the search into data/balance/search.md; `make balance`
then remakes the report in docs/, the account included.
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


def current_parameters():
    """Every tunable parameter as the committed tables were made with it:
    generate.py's defaults under data/tables/params.json."""
    if os.path.exists(generate.TUNED):
        with open(generate.TUNED) as f:
            generate.use_parameters(json.load(f))
    return {name: getattr(generate, name) for name in generate.TUNABLE}


def searched_names(only):
    """The parameters a study searches: those named (comma-separated), or all."""
    if not only:
        return list(generate.TUNABLE)
    names = [n.strip() for n in only.split(",") if n.strip()]
    unknown = [n for n in names if n not in generate.TUNABLE]
    if unknown:
        raise SystemExit("tune: --only: %s not tunable (%s)"
                         % (", ".join(unknown), ", ".join(sorted(generate.TUNABLE))))
    return names


def optuna_values(name, value):
    """A parameter's value as the trial's Optuna parameters."""
    if isinstance(generate.TUNABLE[name], list):
        return {"%s_%d" % (name, i): v for i, v in enumerate(value)}
    return {name: value}


def starting_point(searched, fixed):
    """The committed parameters, each brought within its search bounds."""
    def inside(value, bounds):
        return min(max(value, bounds[0]), bounds[1])

    point = {}
    for name in searched:
        bounds = generate.TUNABLE[name]
        value = ([inside(v, b) for v, b in zip(fixed[name], bounds)] if isinstance(bounds, list)
                 else inside(fixed[name], bounds))
        point.update(optuna_values(name, value))
    return point


def suggest(trial, searched, fixed):
    """The trial's parameters: the searched ones within generate.py's bounds,
    the rest as committed. Kept with the trial, so that its tables can be made
    again whatever params.json says later."""
    values = dict(fixed)
    for name in searched:
        bounds = generate.TUNABLE[name]
        if isinstance(bounds, list):
            values[name] = [trial.suggest_float("%s_%d" % (name, i), low, high, log=True)
                            for i, (low, high) in enumerate(bounds)]
            if name in generate.RISING:
                values[name] = sorted(values[name])
        else:
            values[name] = trial.suggest_float(name, *bounds, log=True)
    trial.set_user_attr("parameters", values)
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


def objective(args, targets, runs, searched, fixed):
    def run_trial(trial):
        folder = os.path.join(args.work, "trial-%d" % trial.number)
        csv_dir, resources = make_tables(args.citysweep, suggest(trial, searched, fixed), folder)
        failed = balance.run_all(args.citysweep, folder, runs, args.jobs, resources, args.timeout)
        problems = ["%s: %s" % (k, why) for k, why in failed.items() if why]
        if problems:
            raise RunFailed("; ".join(problems))
        total, verdicts, _, measured = score(targets, runs, folder, csv_dir)
        trial.set_user_attr("targets failed", sum(v.outcome == balance.FAIL for v in verdicts))
        trial.set_user_attr("milestones", balance.milestone_overview(measured))
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
        return total

    return run_trial


def search_record(study, searched):
    """What data/balance/search.md says of the study: its trials, where it
    started and the best it found."""
    done = [t for t in study.trials if t.state == optuna.trial.TrialState.COMPLETE]
    failed = [t for t in study.trials if t.state == optuna.trial.TrialState.FAIL]
    first, best = study.trials[0], study.best_trial

    def scored(trial):
        return "distance %.3f from the targets, %d not met" % (
            trial.value, trial.user_attrs.get("targets failed", 0))

    lines = ["## The last search", "",
             "`make tune`, study \"%s\": %d trials finished, %d failed. It searched %s and kept "
             "the other parameters as committed." % (study.study_name, len(done), len(failed),
                                                    ", ".join("`%s`" % n for n in searched)),
             "", "The first trial, the committed parameters brought within the search's "
             "bounds, scored %s:" % (scored(first) if first.value is not None else "nothing"), ""]
    lines += first.user_attrs.get("milestones", ["(not recorded)"])
    lines += ["", "The best, trial %d, scored %s; `data/tables/params.json` holds its "
              "parameters:" % (best.number, scored(best)), ""]
    lines += best.user_attrs.get("milestones", ["(not recorded)"])
    return "\n".join(lines) + "\n"


def write_best(args, targets, runs, study, searched):
    best = study.best_trial
    folder = os.path.join(args.work, "best")
    shutil.rmtree(folder, ignore_errors=True)
    parameters = best.user_attrs["parameters"]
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
        with open(balance.SEARCH_FILE, "w") as f:
            f.write(search_record(study, searched))
        print("tune: wrote data/tables/params.json, the tables and data/balance/search.md; run "
              "`make balance` for docs/")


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
    parser.add_argument("--startup", type=int, default=10,
                        help="trials sampled at random before the sampler models the results")
    parser.add_argument("--jobs", type=int, default=None, help="sims at once (every core)")
    parser.add_argument("--timeout", type=float, default=900,
                        help="seconds a sim may take before its trial fails")
    parser.add_argument("--keep", action="store_true", help="keep every trial's runs")
    parser.add_argument("--only", default=None,
                        help="search only these parameters (comma-separated names of "
                        "generate.py's TUNABLE); the rest stay as committed")
    parser.add_argument("--apply", action="store_true",
                        help="write the best parameters and tables into data/tables")
    args = parser.parse_args()
    targets, runs = balance.load_targets(args.targets)
    os.makedirs(args.work, exist_ok=True)
    storage = args.storage or "sqlite:///" + os.path.abspath(os.path.join(args.work, "study.db"))
    study = optuna.create_study(study_name=args.study, storage=storage, direction="minimize",
                                load_if_exists=True,
                                sampler=optuna.samplers.TPESampler(
                                    seed=args.seed, n_startup_trials=args.startup))
    searched, fixed = searched_names(args.only), current_parameters()
    if not study.trials:
        # The committed tables are the first trial, the mark to beat.
        study.enqueue_trial(starting_point(searched, fixed))
    if args.trials:
        study.optimize(objective(args, targets, runs, searched, fixed), n_trials=args.trials,
                       catch=(RunFailed,))
    if not [t for t in study.trials if t.state == optuna.trial.TrialState.COMPLETE]:
        raise SystemExit("tune: no trial of study %s has finished" % args.study)
    write_best(args, targets, runs, study, searched)
    return 0


if __name__ == "__main__":
    sys.exit(main())
