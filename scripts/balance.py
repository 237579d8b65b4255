#!/usr/bin/env python3
"""Runs the standard balance runs of the headless game and writes the report
docs/balance.md and its plot docs/balance.png from them.

    python3 scripts/balance.py --citysweep build/default/app/citysweep

(`make balance` does this.) The three runs go in parallel; each writes its
timeline and milestones into --runs. The report is made from those files
only: change the tables (data/tables/generate.py), never the report.
"""

import argparse
import csv
import datetime
import os
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (after choosing the file back end)

HOURS = 16
START = "2026-12-23 10:00:00"
SOURCES = ["garbage", "cars", "buses", "flying_bonus", "level_up", "minute_offers",
           "offline_reward"]
CITY = ["garbage", "cars", "buses"]
WORLDS = ["World_1", "World_2", "World_3", "World_4"]
BALANCE_LIMIT = 1e8
CREDITED_LIMIT = 0.001  # float payouts stay within 0.1 %
CITY_SHARE_LIMIT = 0.5
# Offline absences the report prices, and the worth a 3-hour one must have.
ABSENCES = [("3 h", 3 * 3600), ("24 h", 24 * 3600)]
OFFLINE_MINUTES_LIMIT = 10.0
OFFLINE_CHECKED_WORLDS = ["World_1", "World_2"]
INCOME_WINDOW = 10 * 60  # seconds of play a world's income is measured over


class Run:
    def __init__(self, key, title, words):
        self.key = key
        self.title = title
        self.words = words  # after "citysweep sim"

    def command(self, citysweep, runs):
        return [citysweep, "sim", *self.words, "--now", START,
                "--timeline", os.path.join(runs, self.key + "-timeline.csv"),
                "--milestones", os.path.join(runs, self.key + "-milestones.csv")]


RUNS = [
    Run("videos", "greedy, every video",
        ["--policy", "greedy", "--videos", "all", "--seconds", str(HOURS * 3600)]),
    Run("novideo", "greedy, no video",
        ["--policy", "greedy", "--videos", "none", "--seconds", str(HOURS * 3600)]),
    Run("sessions", "sessions (no video)",
        ["--policy", "greedy", "--videos", "none", "--sessions", str(HOURS * 6),
         "--session-minutes", "10", "--away-minutes", "30"]),
]


# --- Reading the runs ---------------------------------------------------------
def read_milestones(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows or set(rows[0]) != {"milestone", "seconds", "value"}:
        raise SystemExit("balance: %s is not a milestones file" % path)
    return {r["milestone"]: (float(r["seconds"]) if r["seconds"] else None,
                             float(r["value"]) if r["value"] else None) for r in rows}


def read_timeline(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows or "seconds" not in rows[0]:
        raise SystemExit("balance: %s is not a timeline file" % path)
    for r in rows:
        for k, v in r.items():
            if k != "world":
                r[k] = float(v)
    return rows


class Measured:
    def __init__(self, run, runs):
        self.run = run
        self.milestones = read_milestones(os.path.join(runs, run.key + "-milestones.csv"))
        self.timeline = read_timeline(os.path.join(runs, run.key + "-timeline.csv"))

    def at(self, name):
        return self.milestones.get(name, (None, None))[0]

    def value(self, name):
        return self.milestones.get(name, (None, None))[1]

    def earned(self, world, source):
        return self.value("%s earned %s" % (world, source)) or 0.0

    def world_total(self, world):
        return sum(self.earned(world, s) for s in SOURCES)

    def city_share(self, world):
        total = self.world_total(world)
        return sum(self.earned(world, s) for s in CITY) / total if total else None

    def city_income(self, world, first):
        """The world's own income (garbage, cars, buses) in coins per minute
        over INCOME_WINDOW of play in it: its first such window when `first`,
        else its last (the highest, as the player leaves or the run ends)."""
        rows = [r for r in self.timeline if r["world"] == world]
        if not rows:
            return None
        every = self.timeline[1]["seconds"] - self.timeline[0]["seconds"]
        count = max(1, int(round(INCOME_WINDOW / every)))
        window = rows[:count] if first else rows[-count:]
        coins = sum(r["earned_" + s] for r in window for s in CITY)
        return coins / (len(window) * every / 60)


# --- Targets ------------------------------------------------------------------
def clock(seconds):
    if seconds is None:
        return "not reached"
    seconds = int(round(seconds))
    if seconds < 120:
        return "%d s" % seconds
    if seconds < 3600:
        return "%d min" % round(seconds / 60)
    return "%d h %02d min" % (seconds // 3600, seconds // 60 % 60)


def upto(limit):
    return lambda m, _: m is not None and m <= limit


def between(low, high):
    return lambda m, _: m is not None and low <= m <= high


def near_no_video(m, novideo):
    return m is not None and novideo is not None and novideo / 1.5 <= m <= novideo * 1.5


H = 3600
M = 60
# milestone: (how it is read, {run: (target text, test)})
TARGETS = [
    ("first upgrade", lambda r: r.at("first purchase"),
     {"videos": ("<= 60 s", upto(60)), "novideo": ("<= 60 s", upto(60)),
      "sessions": ("<= 60 s", upto(60))}),
    ("level 15", lambda r: r.at("player level 15"),
     {"videos": ("20-40 min", between(20 * M, 40 * M)), "novideo": ("<= 80 min", upto(80 * M)),
      "sessions": ("within 1.5x of no video", near_no_video)}),
    ("level 25", lambda r: r.at("player level 25"),
     {"videos": ("2-4 h", between(2 * H, 4 * H)), "novideo": ("<= 8 h", upto(8 * H)),
      "sessions": ("within 1.5x of no video", near_no_video)}),
    ("level 35", lambda r: r.at("player level 35"),
     {"videos": ("6-12 h", between(6 * H, 12 * H)), "novideo": ("<= 24 h", upto(24 * H)),
      "sessions": ("within 1.5x of no video", near_no_video)}),
    ("everything bought", lambda r: r.at("everything bought"),
     {"videos": (">= 14 h", lambda m, _: m is None or m >= 14 * H)}),
    ("longest wait between purchases, first hour", lambda r: r.value("longest wait first hour"),
     {"videos": ("<= 5 min", upto(5 * M)), "novideo": ("<= 5 min", upto(5 * M))}),
    ("longest wait between purchases, before everything is bought",
     lambda r: r.value("longest wait before everything bought"),
     {"videos": ("<= 20 min", upto(20 * M)), "novideo": ("<= 45 min", upto(45 * M))}),
]


def mark(ok):
    return "yes" if ok else "**no**"


def milestone_table(measured):
    by_key = {m.run.key: m for m in measured}
    novideo = by_key.get("novideo")
    head = "| milestone | " + " | ".join(
        "%s: target | measured | met" % m.run.title for m in measured) + " |"
    lines = [head, "|---|" + "---|---|---|" * len(measured)]
    failures = []
    for name, read, targets in TARGETS:
        cells = [name]
        for m in measured:
            value = read(m)
            shown = clock(value)
            if name == "everything bought" and value is None:
                shown = "not in %d h" % HOURS
            if m.run.key not in targets:
                cells += ["-", shown, ""]
                continue
            text, test = targets[m.run.key]
            ok = test(value, read(novideo) if novideo else None)
            cells += [text, shown, mark(ok)]
            if not ok:
                failures.append("%s, %s" % (name, m.run.title))
        lines.append("| " + " | ".join(cells) + " |")
    return lines, failures


def money(x):
    if x is None:
        return "-"
    for unit, size in (("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if abs(x) >= size:
            return "%.3g%s" % (x / size, unit)
    return "%.3g" % x


def worlds_table(measured):
    lines = ["| run | world | coins earned | city (garbage, cars, buses) | "
             + " | ".join(s.replace("_", " ") for s in SOURCES)
             + " | highest balance | payouts credited |",
             "|---|---|---|---|" + "---|" * len(SOURCES) + "---|---|"]
    failures = []
    for m in measured:
        for world in WORLDS:
            total = m.world_total(world)
            if not total:
                continue
            share = m.city_share(world)
            highest = m.value(world + " highest balance") or 0.0
            credited = m.value(world + " credited share")
            ok_share = share >= CITY_SHARE_LIMIT
            ok_balance = highest <= BALANCE_LIMIT
            ok_credited = credited is None or abs(credited - 1) <= CREDITED_LIMIT
            for ok, what in ((ok_share, "city share"), (ok_balance, "highest balance"),
                             (ok_credited, "payouts credited")):
                if not ok:
                    failures.append("%s %s, %s" % (world, what, m.run.title))
            cells = [m.run.title, world, money(total),
                     "%.1f %%%s" % (100 * share, "" if ok_share else " **no**")]
            cells += ["%.1f %%" % (100 * m.earned(world, s) / total) for s in SOURCES]
            cells += [money(highest) + ("" if ok_balance else " **no**"),
                      ("%.3f %%" % (100 * credited) if credited is not None else "-")
                      + ("" if ok_credited else " **no**")]
            lines.append("| " + " | ".join(cells) + " |")
    return lines, failures


def read_offline_rows(tables):
    with open(os.path.join(tables, "LevelOfflineRewardModel_OfflineReward.csv"), newline="") as f:
        return [(float(r["Timer"]), float(r["OfflineBaseReward"]), float(r["OfflineReward"]))
                for r in csv.DictReader(f)]


def offline_pays(rows, away):
    """The row the game chooses: the last one whose Timer the time away exceeds."""
    chosen = None
    for timer, plain, video in rows:
        if away > timer:
            chosen = (plain, video)
    return chosen or (0.0, 0.0)


def offline_table(measured, tables):
    """What an absence pays, in minutes of the world's own income in the
    no-video run, on arriving in the world and on leaving it."""
    reference = next((m for m in measured if m.run.key == "novideo"), measured[0])
    rows = read_offline_rows(tables)
    lines = ["| world | city income on arriving / on leaving (per min) | "
             + " | ".join("%s away: pays (plain / video) | minutes of income on arriving "
                          "| on leaving" % name for name, _ in ABSENCES) + " |",
             "|---|---|" + "---|---|---|" * len(ABSENCES)]
    failures = []
    for world in WORLDS:
        first = reference.city_income(world, True)
        last = reference.city_income(world, False)
        if not first or not last:
            lines.append("| %s | not played |%s" % (world, " - | - | - |" * len(ABSENCES)))
            continue
        cells = [world, "%s / %s" % (money(first), money(last))]
        for name, away in ABSENCES:
            plain, video = offline_pays(rows, away)
            worth = plain / last
            cells += ["%s / %s" % (money(plain), money(video)), "%.0f" % (plain / first),
                      "%.1f" % worth]
            if name == "3 h" and world in OFFLINE_CHECKED_WORLDS and worth < OFFLINE_MINUTES_LIMIT:
                cells[-1] += " **no**"
                failures.append("%s: a 3-hour absence pays %.1f minutes" % (world, worth))
        lines.append("| " + " | ".join(cells) + " |")
    return lines, failures, reference


# --- The plot -----------------------------------------------------------------
def plot(measured, path):
    colours = {"garbage": "tab:green", "cars": "tab:blue", "buses": "tab:cyan",
               "flying_bonus": "tab:purple", "level_up": "tab:orange",
               "minute_offers": "tab:red", "offline_reward": "tab:brown"}
    figure = plt.figure(figsize=(15, 12), constrained_layout=True)
    grid = figure.add_gridspec(3, len(measured))
    levels = figure.add_subplot(grid[0, :])
    for m in measured:
        levels.plot([r["seconds"] / H for r in m.timeline],
                    [r["player_level"] for r in m.timeline], label=m.run.title)
    for level in (15, 25, 35):
        levels.axhline(level, color="grey", linewidth=0.5, linestyle=":")
    levels.set_title("player level over play time")
    levels.set_xlabel("hours of play")
    levels.set_ylabel("player level")
    levels.legend(loc="lower right")
    for column, m in enumerate(measured):
        hours = [r["seconds"] / H for r in m.timeline]
        every = (m.timeline[1]["seconds"] - m.timeline[0]["seconds"]) / 60
        income = figure.add_subplot(grid[1, column])
        for source in SOURCES:
            values = [r["earned_" + source] / every for r in m.timeline]
            if any(values):
                income.plot(hours, positive(smooth(values)), label=source.replace("_", " "),
                            color=colours[source], linewidth=0.9)
        income.set_yscale("log")
        income.set_title("income by source, %s" % m.run.title)
        income.set_xlabel("hours of play")
        income.set_ylabel("coins per minute (10-minute mean)")
        income.legend(fontsize="small")
        coins = figure.add_subplot(grid[2, column])
        for world in WORLDS:
            values = [r["coins_" + world] for r in m.timeline]
            if any(values):
                coins.plot(hours, positive(values), label=world)
        coins.axhline(BALANCE_LIMIT, color="grey", linewidth=0.5, linestyle=":")
        coins.set_yscale("log")
        coins.set_title("coins per world, %s" % m.run.title)
        coins.set_xlabel("hours of play")
        coins.set_ylabel("balance")
        coins.legend(fontsize="small")
    figure.savefig(path, dpi=80)
    plt.close(figure)


def positive(values):
    """Zero has no place on a log scale: it is left out of the line."""
    return [v if v > 0 else float("nan") for v in values]


def smooth(values, width=10):
    out = []
    total = 0.0
    for i, v in enumerate(values):
        total += v
        if i >= width:
            total -= values[i - width]
        out.append(total / min(i + 1, width))
    return out


# --- The report ---------------------------------------------------------------
def shown_command(run):
    words = ["build/default/app/citysweep", "sim", *run.words, "--now", "'%s'" % START,
             "--timeline", run.key + "-timeline.csv", "--milestones", run.key + "-milestones.csv"]
    return " ".join(words)


def source_version():
    """The commit the runs were made from, as git names it; nothing outside git."""
    try:
        return subprocess.run(["git", "describe", "--always", "--dirty"], capture_output=True,
                              text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None


def report(measured, tables, seconds_taken):
    table, failures = milestone_table(measured)
    worlds, world_failures = worlds_table(measured)
    offline, offline_failures, reference = offline_table(measured, tables)
    version = source_version()
    failures += world_failures + offline_failures
    out = ["# Balance report", "",
           "Written by `make balance` (`scripts/balance.py`) from fresh runs of the headless",
           "game on the tables in `data/tables/`; do not edit it by hand. Every time is",
           "play time at the window's fixed 60 frames a second (the runs use the default",
           "step, 1/60 s).",
           "",
           "Made %s UTC%s; the runs took %.0f s on this machine, side by side."
           % (datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M"),
              " from commit %s" % version if version else "", seconds_taken),
           "",
           "![player level, income by source and coins per world over play time](balance.png)",
           "", "## The runs", ""]
    for m in measured:
        out += ["- **%s**:" % m.run.title, "", "      " + shown_command(m.run), ""]
    out += ["The greedy player presses the real buttons: the cheapest affordable upgrade",
            "or decoration, every full level-up bar, each world as it unlocks. With every",
            "video it takes every offered video and waits up to 5 s for one to load before",
            "a level-up or offline claim; with none it claims plainly and takes no offer.",
            "The sessions run plays %d sessions of 10 minutes on one save with 30 minutes"
            % (HOURS * 6),
            "away between them: each ends as the player leaving, the next starts the game",
            "anew, meets the offline reward and claims it.", "",
            "## Milestones against the targets", ""]
    out += table
    out += ["", "\"Within 1.5x of no video\": the sessions time divided by the no-video time",
            "lies between 1/1.5 and 1.5. A wait between purchases counts from the start",
            "and, when the run ends first, up to its end.", "",
            "## Where each world's coins come from", "",
            "The city's own income (garbage, cars, buses) must be at least half of each",
            "world's coins; no balance may pass %s; \"payouts credited\" is the share of"
            % money(BALANCE_LIMIT),
            "the coins paid within frames that the float balance really received (within",
            "0.1 % of all).", ""]
    out += worlds
    out += ["", "## What an absence pays", "",
            "The offline rows pay fixed amounts by time away (the last row whose `Timer`",
            "the absence exceeds), so their worth falls as income grows. Worth is given in",
            "minutes of the world's own income in the %s run over its first and its last"
            % reference.run.title,
            "10 minutes of play in that world; a 3-hour absence must be worth at least",
            "%d minutes on leaving worlds 1 and 2." % OFFLINE_MINUTES_LIMIT, ""]
    out += offline
    out += ["", "## Result", ""]
    if failures:
        out += ["Targets not met:", ""] + ["- " + f for f in failures]
    else:
        out += ["Every target above is met."]
    return "\n".join(out) + "\n", failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--citysweep", required=True, help="the citysweep command to run")
    parser.add_argument("--runs", default="build/default/balance",
                        help="folder for the runs' timelines and milestones")
    parser.add_argument("--out", default="docs", help="folder for balance.md and balance.png")
    parser.add_argument("--tables", default="data/tables", help="the balance CSVs")
    args = parser.parse_args()
    os.makedirs(args.runs, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)

    began = datetime.datetime.now()
    running = []
    for run in RUNS:
        log = open(os.path.join(args.runs, run.key + "-report.txt"), "w")
        running.append((run, log, subprocess.Popen(run.command(args.citysweep, args.runs),
                                                   stdout=log, stderr=subprocess.PIPE, text=True)))
    for run, log, process in running:
        _, errors = process.communicate()
        log.close()
        if process.returncode != 0:
            raise SystemExit("balance: the %s run failed (%d): %s"
                             % (run.title, process.returncode, errors.strip()))
    seconds_taken = (datetime.datetime.now() - began).total_seconds()

    measured = [Measured(run, args.runs) for run in RUNS]
    text, failures = report(measured, args.tables, seconds_taken)
    with open(os.path.join(args.out, "balance.md"), "w") as f:
        f.write(text)
    plot(measured, os.path.join(args.out, "balance.png"))
    print("balance: wrote %s and %s (%s)" % (
        os.path.join(args.out, "balance.md"), os.path.join(args.out, "balance.png"),
        "every target met" if not failures else "%d targets not met" % len(failures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
