#!/usr/bin/env python3
"""Runs the balance runs of the targets file (data/balance/targets.json) with
the headless game and writes the report docs/balance.md and its plot
docs/balance.png from them; exits with 1 when a target is not met.

    python3 scripts/balance.py --citysweep build/default/app/citysweep

(`make balance` does this.) The runs go in parallel on every core; each
writes its timeline and milestones into --runs. The report is made from
those files only: change the tables (data/tables/generate.py), never the
report.
"""

import argparse
import csv
import json
import math
import os
import subprocess
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (after choosing the file back end)
import matplotlib.ticker  # noqa: E402

START = "2026-12-23 10:00:00"
SOURCES = ["garbage", "cars", "buses", "flying_bonus", "level_up", "minute_offers",
           "offline_reward"]
CITY = ["garbage", "cars", "buses"]
WORLDS = ["World_1", "World_2", "World_3", "World_4"]
TRACKS = ["tools", "speed", "garbage", "streetlamp", "bus"]
HERE = os.path.dirname(os.path.abspath(__file__))
TARGETS_FILE = os.path.join(HERE, "..", "data", "balance", "targets.json")
# The account of the last tuning search (scripts/tune.py --apply), which the
# report carries.
SEARCH_FILE = os.path.join(HERE, "..", "data", "balance", "search.md")
# Offline absences the report prices.
ABSENCES = [("3 h", 3 * 3600), ("24 h", 24 * 3600)]
INCOME_WINDOW = 10 * 60  # seconds of play a world's income is measured over
TIMELINE_EVERY = 60  # seconds of play per timeline row


class Run:
    """One sim run of the targets file: continuous play, or sessions with
    time away between them."""

    def __init__(self, key, spec):
        self.key = key
        self.title = spec["title"]
        self.videos = spec["videos"]
        self.hours = float(spec["hours"])
        self.session_minutes = spec.get("session_minutes")
        self.away_minutes = spec.get("away_minutes", 0)
        self.continuous = spec.get("continuous")  # the run a sessions run is compared with
        if self.videos not in ("all", "none"):
            raise SystemExit("balance: run %s: videos must be all or none" % key)
        if self.session_minutes and not self.continuous:
            raise SystemExit("balance: run %s: a sessions run names its continuous run" % key)

    @property
    def sessions(self):
        return self.session_minutes is not None

    @property
    def words(self):
        """After "citysweep sim"."""
        words = ["--policy", "greedy", "--videos", self.videos]
        if self.sessions:
            count = int(round(self.hours * 60 / self.session_minutes))
            return words + ["--sessions", str(count), "--session-minutes",
                            "%g" % self.session_minutes, "--away-minutes", "%g" % self.away_minutes]
        return words + ["--seconds", "%d" % round(self.hours * 3600)]

    def command(self, citysweep, runs, resources=None):
        extra = ["--resources", resources] if resources else []
        return [citysweep, "sim", *self.words, "--now", START, "--quiet", *extra,
                "--every", str(TIMELINE_EVERY),
                "--timeline", os.path.join(runs, self.key + "-timeline.csv"),
                "--milestones", os.path.join(runs, self.key + "-milestones.csv")]


def load_targets(path):
    try:
        with open(path) as f:
            targets = json.load(f)
        runs = [Run(key, spec) for key, spec in targets["runs"].items()]
        for run in runs:
            if run.sessions and run.continuous not in targets["runs"]:
                raise SystemExit("balance: run %s compares with %s, which is not a run"
                                 % (run.key, run.continuous))
        for target in targets["milestones"]:
            select(runs, target["runs"])
        targets["worlds"]["city_share_at_least"], targets["worlds"]["balance_at_most"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise SystemExit("balance: %s: %s" % (path, e))
    return targets, runs


def select(runs, selector):
    """The runs a target applies to: a list of names, or all / continuous /
    sessions with an optional :videos or :novideo."""
    if isinstance(selector, list):
        unknown = [k for k in selector if k not in {r.key for r in runs}]
        if unknown:
            raise KeyError("no run named %s" % ", ".join(unknown))
        return [r for r in runs if r.key in selector]
    kind, _, videos = selector.partition(":")
    if kind not in ("all", "continuous", "sessions") or videos not in ("", "videos", "novideo"):
        raise KeyError("%r is not a run selector" % selector)
    return [r for r in runs
            if (kind == "all" or (kind == "sessions") == r.sessions)
            and (not videos or (videos == "videos") == (r.videos == "all"))]


def run_all(citysweep, runs_dir, runs, jobs=None, resources=None, timeout=None):
    """Runs the sims, at most `jobs` at once (every core by default). Returns
    {run key: None when it succeeded, else why it failed}."""
    jobs = jobs or os.cpu_count() or 1
    pending = list(runs)
    running = []
    failed = {}
    began = {}
    while pending or running:
        while pending and len(running) < jobs:
            run = pending.pop(0)
            log = open(os.path.join(runs_dir, run.key + "-report.txt"), "w")
            process = subprocess.Popen(run.command(citysweep, runs_dir, resources), stdout=log,
                                       stderr=subprocess.PIPE, text=True)
            began[run.key] = time.monotonic()
            running.append((run, log, process))
        still = []
        for run, log, process in running:
            if process.poll() is None:
                if timeout and time.monotonic() - began[run.key] > timeout:
                    process.kill()
                    process.wait()
                    log.close()
                    failed[run.key] = "took more than %.0f s" % timeout
                else:
                    still.append((run, log, process))
                continue
            errors = process.stderr.read()
            log.close()
            failed[run.key] = (None if process.returncode == 0 else "exit %d: %s"
                               % (process.returncode, errors.strip()))
        running = still
        if running:
            time.sleep(0.05)
    return failed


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


# --- Judging the targets --------------------------------------------------------
PASS, FAIL, UNJUDGED = "pass", "fail", "cannot judge"


def clock(seconds):
    if seconds is None:
        return "not reached"
    seconds = int(round(seconds))
    if seconds < 120:
        return "%d s" % seconds
    if seconds < 3600:
        return "%d min" % round(seconds / 60)
    return "%d h %02d min" % (seconds // 3600, seconds // 60 % 60)


# What a target the runs cannot judge counts for in a tuner's distance: a
# little, so that a search prefers the runs that reach their milestones.
UNJUDGED_DISTANCE = 0.2


def log_distance(value, low, high):
    """How far `value` lies outside [low, high], as a log ratio; 0 inside."""
    value = max(value, 1e-9)
    if low is not None and value < low:
        return math.log(low / value)
    if high is not None and value > high:
        return math.log(value / high)
    return 0.0


def judge_time(reached, end, low, high):
    """A milestone reached at `reached` (None: not in the run, which ended
    at `end`) against [low, high] (either may be None): the outcome and its
    distance from the bounds."""
    if reached is not None:
        distance = log_distance(reached, low, high)
        return (PASS if distance == 0 else FAIL), distance
    if high is not None and end >= high:
        return FAIL, log_distance(end, None, high) + 1.0
    if high is None and low is not None and end >= low:
        return PASS, 0.0
    return UNJUDGED, UNJUDGED_DISTANCE


def bounds_text(low, high):
    if low is not None and high is not None:
        return "%s-%s" % (clock(low), clock(high))
    return (">= %s" % clock(low)) if low is not None else "<= %s" % clock(high)


class Verdict:
    """One target on one run: its outcome and, for a tuner, how far the run
    is from meeting it (0 when it does)."""

    def __init__(self, name, run, target_text, shown, outcome, distance, why=""):
        self.name, self.run, self.target_text = name, run, target_text
        self.shown, self.outcome, self.distance, self.why = shown, outcome, distance, why


def judge_milestone(target, m, by_key):
    end = m.at("run end")
    if "value" in target:
        value = m.value(target["value"])
        high = target["at_most"]
        if value is None:
            return Verdict(target["name"], m.run, "<= %s" % clock(high), clock(value), UNJUDGED,
                           UNJUDGED_DISTANCE, "not measured")
        distance = log_distance(value, None, high)
        return Verdict(target["name"], m.run, "<= %s" % clock(high), clock(value),
                       PASS if distance == 0 else FAIL, distance)
    reached = m.at(target["milestone"])
    shown = clock(reached) if reached is not None else "not in %s" % clock(end)
    if "within_of_continuous" in target:
        factor = target["within_of_continuous"]
        reference = by_key[m.run.continuous]
        theirs = reference.at(target["milestone"])
        text = "within %gx of %s" % (factor, reference.run.title)
        if theirs is None:
            return Verdict(target["name"], m.run, text, shown, UNJUDGED, UNJUDGED_DISTANCE,
                           "%s does not reach it in %s" % (reference.run.title,
                                                            clock(reference.at("run end"))))
        outcome, distance = judge_time(reached, end, theirs / factor, theirs * factor)
        if reached is not None:
            shown += " (%.2fx)" % (reached / theirs)
        why = ("the run ends at %s, before %s" % (clock(end), clock(theirs * factor))
               if outcome == UNJUDGED else "")
        return Verdict(target["name"], m.run, "%s (%s)" % (text, bounds_text(
            theirs / factor, theirs * factor)), shown, outcome, distance, why)
    low, high = target.get("at_least"), target.get("at_most")
    if "between" in target:
        low, high = target["between"]
    outcome, distance = judge_time(reached, end, low, high)
    why = "the run ends at %s" % clock(end) if outcome == UNJUDGED else ""
    return Verdict(target["name"], m.run, bounds_text(low, high), shown, outcome, distance, why)


def judge_worlds(bounds, m):
    """City share, highest balance and payouts credited of each world the
    run played."""
    verdicts = []
    for world in WORLDS:
        total = m.world_total(world)
        if not total:
            continue
        share = m.city_share(world)
        least = bounds["city_share_at_least"]
        distance = max(0.0, (least - share) / least)
        verdicts.append(Verdict("%s city share" % world, m.run, ">= %.0f %%" % (100 * least),
                                "%.1f %%" % (100 * share), PASS if distance == 0 else FAIL,
                                distance))
        highest = m.value(world + " highest balance") or 0.0
        distance = log_distance(highest, None, bounds["balance_at_most"])
        verdicts.append(Verdict("%s highest balance" % world, m.run,
                                "<= %s" % shown(bounds["balance_at_most"]), shown(highest),
                                PASS if distance == 0 else FAIL, distance))
        credited = m.value(world + " credited share")
        if credited is not None and "credited_within" in bounds:
            off = abs(credited - 1)
            verdicts.append(Verdict("%s payouts credited" % world, m.run,
                                    "within %.1f %%" % (100 * bounds["credited_within"]),
                                    "%.3f %%" % (100 * credited),
                                    PASS if off <= bounds["credited_within"] else FAIL,
                                    max(0.0, off - bounds["credited_within"]) * 100))
    return verdicts


def judge(targets, runs, measured):
    by_key = {m.run.key: m for m in measured}
    verdicts = []
    for target in targets["milestones"]:
        for run in select(runs, target["runs"]):
            verdicts.append(judge_milestone(target, by_key[run.key], by_key))
    for m in measured:
        verdicts += judge_worlds(targets["worlds"], m)
    return verdicts


def shown(coins):
    """An amount as the screen writes it: the counter counts in thousands, so
    one coin reads 1.00K (and 1e9 coins or more read 999999)."""
    if coins is None:
        return "-"
    for limit, unit, scale in ((1e3, "K", 1.0), (1e6, "M", 1e-3), (1e9, "B", 1e-6)):
        if coins < limit:
            return "%.2f%s" % (coins * scale, unit)
    return "999999 (%.3g coins)" % coins


def verdict_cell(v):
    mark = {PASS: "pass", FAIL: "**FAIL**", UNJUDGED: "cannot judge"}[v.outcome]
    return mark + (": " + v.why if v.why else "")


def pattern_tables(runs, verdicts):
    lines = []
    for run in runs:
        mine = [v for v in verdicts if v.run is run]
        failed = sum(v.outcome == FAIL for v in mine)
        lines += ["### %s: %s" % (run.title, "every target met" if not failed
                                  else "%d target%s not met" % (failed, "s" * (failed > 1))),
                  "", "| target | bound | measured | result |", "|---|---|---|---|"]
        lines += ["| %s | %s | %s | %s |" % (v.name, v.target_text, v.shown, verdict_cell(v))
                  for v in mine]
        lines.append("")
    return lines


def milestone_overview(measured):
    names = ["first purchase", "player level 15", "player level 25", "player level 35",
             "World_4 opened", "everything bought"]
    lines = ["| run | " + " | ".join(names) + " | longest wait |",
             "|---|" + "---|" * (len(names) + 1)]
    for m in measured:
        cells = [m.run.title] + [clock(m.at(n)) for n in names]
        cells.append(clock(m.value("longest wait before everything bought")))
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def worlds_table(measured):
    lines = ["| run | world | coins earned | city (garbage, cars, buses) | "
             + " | ".join(s.replace("_", " ") for s in SOURCES) + " | highest balance |",
             "|---|---|---|---|" + "---|" * len(SOURCES) + "---|"]
    for m in measured:
        for world in WORLDS:
            total = m.world_total(world)
            if not total:
                continue
            cells = [m.run.title, world, shown(total), "%.1f %%" % (100 * m.city_share(world))]
            cells += ["%.1f %%" % (100 * m.earned(world, s) / total) for s in SOURCES]
            cells.append(shown(m.value(world + " highest balance") or 0.0))
            lines.append("| " + " | ".join(cells) + " |")
    return lines


def read_csv_rows(tables, name):
    with open(os.path.join(tables, name + ".csv"), newline="") as f:
        return list(csv.DictReader(f))


def income_multiple(tables, tools, speed, garbage):
    """What the game grows an offline row by at these levels."""
    tool = {int(r["Lv"]): float(r["BasePrice"])
            for r in read_csv_rows(tables, "LevelUpToolsModel_ToolPrice")}
    city = {int(r["Lv"]): float(r["CitySpeed"])
            for r in read_csv_rows(tables, "LevelUpCitySpeedModel_Speed")}
    return tool[tools] / tool[1] * city[speed] / city[1] * garbage


def offline_pays(rows, away):
    """The row the game chooses: the last one whose Timer the time away exceeds."""
    chosen = (0.0, 0.0)
    for r in rows:
        if away > float(r["Timer"]):
            chosen = (float(r["OfflineBaseReward"]), float(r["OfflineReward"]))
    return chosen


def offline_table(measured, tables):
    """What an absence pays on arriving in a world and on leaving it, in
    minutes of the world's own income then, in the continuous run without
    videos."""
    reference = next((m for m in measured if not m.run.sessions and m.run.videos == "none"),
                     measured[0])
    rows = read_csv_rows(tables, "LevelOfflineRewardModel_OfflineReward")
    lines = ["| world | " + " | ".join("%s away on arriving: pays (plain / video), minutes of "
                                       "income | on leaving" % name for name, _ in ABSENCES)
             + " |", "|---|" + "---|---|" * len(ABSENCES)]
    for world in WORLDS:
        played = [r for r in reference.timeline if r["world"] == world]
        if not played:
            lines.append("| %s | not played |%s" % (world, " - |" * (2 * len(ABSENCES) - 1)))
            continue
        cells = [world]
        for _, away in ABSENCES:
            for first in (True, False):
                row = played[0] if first else played[-1]
                multiple = income_multiple(tables, *(int(row["%s_%s" % (world, t)])
                                                     for t in TRACKS[:3]))
                plain, video = (a * multiple for a in offline_pays(rows, away))
                income = reference.city_income(world, first)
                cells.append("%s / %s, %.1f" % (shown(plain), shown(video),
                                                plain / income if income else float("nan")))
        lines.append("| " + " | ".join(cells) + " |")
    return lines, reference


# --- The plot -----------------------------------------------------------------
H = 3600


def purchase_waits(m):
    """(hours of play, minutes since the purchase before) at each timeline
    row where some level rose: the waits at the timeline's resolution."""
    columns = ["%s_%s" % (w, t) for w in WORLDS for t in TRACKS]
    waits, last, before = [], 0.0, None
    for r in m.timeline:
        levels = [r[c] for c in columns]
        if before is not None and levels != before:
            waits.append((r["seconds"] / H, (r["seconds"] - last) / 60))
            last = r["seconds"]
        before = levels
    return waits


def session_starts(m):
    starts, before = [], None
    for r in m.timeline:
        if before is not None and r["session"] != before:
            starts.append(r["seconds"] / H)
        before = r["session"]
    return starts


def plot(targets, runs, measured, path):
    colours = {"garbage": "tab:green", "cars": "tab:blue", "buses": "tab:cyan",
               "flying_bonus": "tab:purple", "level_up": "tab:orange",
               "minute_offers": "tab:red", "offline_reward": "tab:brown"}
    columns = 4
    panels = (len(measured) + columns - 1) // columns
    figure = plt.figure(figsize=(22, 10 + 7 * panels), constrained_layout=True)
    grid = figure.add_gridspec(2 + 2 * panels, columns, height_ratios=[3, 2] + [2] * 2 * panels)
    line = {}
    levels = figure.add_subplot(grid[0, :])
    for m in measured:
        drawn, = levels.plot([r["seconds"] / H for r in m.timeline],
                             [r["player_level"] for r in m.timeline], label=m.run.title,
                             linestyle="-" if m.run.videos == "all" else "--", linewidth=1.2)
        line[m.run.key] = drawn.get_color()
    # Target bands: where each continuous run must reach its level.
    for target in targets["milestones"]:
        if "milestone" not in target or not target["milestone"].startswith("player level "):
            continue
        level = int(target["milestone"].split()[-1])
        for run in select(runs, target["runs"]):
            if run.sessions:
                continue
            low, high = target.get("between", (target.get("at_least", 0),
                                               target.get("at_most", run.hours * H)))
            high = min(high, run.hours * H)
            levels.fill_between([low / H, high / H], level - 0.4, level + 0.4,
                                color=line[run.key], alpha=0.25, linewidth=0)
    for level in (15, 25, 35):
        levels.axhline(level, color="grey", linewidth=0.5, linestyle=":")
    levels.set_title("player level over play time (bands: where each continuous run must "
                     "reach levels 15, 25 and 35)")
    levels.set_xlabel("hours of play")
    levels.set_ylabel("player level")
    levels.legend(loc="lower right", fontsize="small")

    waits = figure.add_subplot(grid[1, :])
    for m in measured:
        points = purchase_waits(m)
        waits.plot([p[0] for p in points], [p[1] for p in points], marker=".", linewidth=0.6,
                   color=line[m.run.key], linestyle="-" if m.run.videos == "all" else "--",
                   label=m.run.title)
    caps = {}
    for target in targets["milestones"]:
        if target.get("value") == "longest wait before everything bought":
            for run in select(runs, target["runs"]):
                caps[run.videos] = target["at_most"] / 60
    for videos, cap in caps.items():
        waits.axhline(cap, color="grey", linewidth=0.8, linestyle="-" if videos == "all" else "--")
        waits.text(0, cap, " longest wait allowed, %s video" % ("every" if videos == "all"
                                                                 else "no"),
                   va="bottom", fontsize="small", color="grey")
    waits.set_title("waits between purchases (minutes of play since the one before)")
    waits.set_xlabel("hours of play")
    waits.set_ylabel("minutes")
    waits.legend(fontsize="x-small", ncol=2)

    money_axis = matplotlib.ticker.FuncFormatter(lambda y, _: shown(y) if y > 0 else "")
    for i, m in enumerate(measured):
        row, column = 2 + 2 * (i // columns), i % columns
        hours = [r["seconds"] / H for r in m.timeline]
        every = (m.timeline[1]["seconds"] - m.timeline[0]["seconds"]) / 60
        starts = session_starts(m)
        income = figure.add_subplot(grid[row, column])
        coins = figure.add_subplot(grid[row + 1, column])
        for axis in (income, coins):
            for start in starts:
                axis.axvline(start, color="tab:gray", alpha=0.12, linewidth=0.6)
        for source in SOURCES:
            values = [r["earned_" + source] / every for r in m.timeline]
            if any(values):
                smoothed = positive(smooth(values))
                income.plot(hours, smoothed, label=source.replace("_", " "),
                            color=colours[source], linewidth=0.9)
                if source == "flying_bonus":
                    # Named on the line too: it runs flat among the others.
                    middle = len(hours) // 2
                    income.annotate("flying bonus", (hours[middle], smoothed[middle]),
                                    xytext=(0, -12), textcoords="offset points",
                                    color=colours[source], fontsize="x-small")
        income.set_yscale("log")
        income.yaxis.set_major_formatter(money_axis)
        away = (" (grey: a restart after %s away)" % clock(m.run.away_minutes * 60)
                if starts else "")
        income.set_title("income by source, %s%s" % (m.run.title, away), fontsize="small")
        income.set_xlabel("hours of play")
        income.set_ylabel("per minute, as the screen shows (10-min mean)", fontsize="small")
        income.legend(fontsize="x-small")
        for world in WORLDS:
            values = [r["coins_" + world] for r in m.timeline]
            if any(values):
                coins.plot(hours, positive(values), label=world)
        coins.axhline(targets["worlds"]["balance_at_most"], color="grey", linewidth=0.5,
                      linestyle=":")
        coins.set_yscale("log")
        coins.yaxis.set_major_formatter(money_axis)
        coins.set_title("balance per world, %s" % m.run.title, fontsize="small")
        coins.set_xlabel("hours of play")
        coins.set_ylabel("balance, as the screen shows", fontsize="small")
        coins.legend(fontsize="x-small")
    figure.savefig(path, dpi=60)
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
             "--every", str(TIMELINE_EVERY),
             "--timeline", run.key + "-timeline.csv", "--milestones", run.key + "-milestones.csv"]
    return " ".join(words)


def report(targets, runs, measured, tables):
    verdicts = judge(targets, runs, measured)
    offline, reference = offline_table(measured, tables)
    failed = [v for v in verdicts if v.outcome == FAIL]
    out = ["# Balance report", "",
           "Written by `make balance` (`scripts/balance.py`) from fresh runs of the headless",
           "game on the tables in `data/tables/`, against the targets in",
           "`data/balance/targets.json`; do not edit it by hand. Every time is play time at",
           "the window's fixed 60 frames a second. The runs are deterministic, so the same",
           "tables and game give the same report.",
           "",
           "Amounts are written as the screen writes them: the coin counter counts in",
           "thousands, so one coin reads 1.00K, a thousand 1.00M and a million 1.00B.",
           "",
           "![player level with the target bands, waits between purchases, income by "
           "source and balance per world over play time](balance.png)",
           "", "## The runs", ""]
    for run in runs:
        out += ["- **%s**:" % run.title, "", "      " + shown_command(run), ""]
    out += ["The greedy player presses the real buttons: the cheapest affordable upgrade",
            "or decoration, every full level-up bar, each world as it unlocks. With every",
            "video it takes every offered video and waits up to 5 s for one to load before",
            "a level-up or offline claim; with none it claims plainly and takes no offer.",
            "A sessions run plays sessions of the given length on one save with the time",
            "away between them: each ends as the player leaving, the next starts the game",
            "anew, meets the offline reward and claims it.", "",
            "## Milestones", ""]
    out += milestone_overview(measured)
    out += ["", "\"Longest wait\": between purchases, before everything is bought (up to the",
            "run's end when it is not).", "",
            "## Targets by pattern", "",
            "A target that a run too short to reach it cannot decide says so; it fails",
            "nothing. \"Within 1.5x\" compares a sessions run with the continuous run of",
            "the same videos, in play time.", ""]
    out += pattern_tables(runs, verdicts)
    out += ["## Where each world's coins come from", ""]
    out += worlds_table(measured)
    out += ["", "## What an absence pays", "",
            "An offline row pays its amounts grown by the income multiple of the levels",
            "of the world the player left (the tools row's coins per item, the city's",
            "speed and the garbage level, each against level 1), so its worth in minutes",
            "of income stays about the same in every world. Given for the %s run,"
            % reference.run.title,
            "as the player arrives in each world and leaves it, in minutes of the world's",
            "own income over 10 minutes of play then.", ""]
    out += offline
    out += ["", "## Result", ""]
    if failed:
        out += ["Targets not met:", ""] + ["- %s: %s (%s, bound %s)" % (
            v.run.title, v.name, v.shown, v.target_text) for v in failed]
    else:
        out += ["Every target that the runs can judge is met."]
    if os.path.exists(SEARCH_FILE):
        with open(SEARCH_FILE) as f:
            out += ["", f.read().rstrip("\n")]
    return "\n".join(out) + "\n", verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--citysweep", required=True, help="the citysweep command to run")
    parser.add_argument("--runs", default="build/default/balance",
                        help="folder for the runs' timelines and milestones")
    parser.add_argument("--out", default="docs", help="folder for balance.md and balance.png")
    parser.add_argument("--tables", default="data/tables", help="the balance CSVs")
    parser.add_argument("--targets", default=TARGETS_FILE, help="the targets file")
    parser.add_argument("--jobs", type=int, default=None, help="runs at once (every core)")
    parser.add_argument("--resources", default=None,
                        help="the folder holding the compiled tables (default: the build's)")
    args = parser.parse_args()
    targets, runs = load_targets(args.targets)
    os.makedirs(args.runs, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)

    failed_runs = run_all(args.citysweep, args.runs, runs, args.jobs, args.resources)
    for key, why in failed_runs.items():
        if why:
            raise SystemExit("balance: the %s run failed: %s" % (key, why))
    measured = [Measured(run, args.runs) for run in runs]
    text, verdicts = report(targets, runs, measured, args.tables)
    with open(os.path.join(args.out, "balance.md"), "w") as f:
        f.write(text)
    plot(targets, runs, measured, os.path.join(args.out, "balance.png"))
    failed = sum(v.outcome == FAIL for v in verdicts)
    unjudged = sum(v.outcome == UNJUDGED for v in verdicts)
    print("balance: wrote %s and %s: %s%s" % (
        os.path.join(args.out, "balance.md"), os.path.join(args.out, "balance.png"),
        "every target met" if not failed else "%d targets not met" % failed,
        ", %d the runs cannot judge" % unjudged if unjudged else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
