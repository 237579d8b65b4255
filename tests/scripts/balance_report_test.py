"""The balance report's reading of the runs and its verdicts, on small runs
written here (run by ctest)."""

import csv
import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import balance  # noqa: E402

H = 3600


TARGETS = {
    "runs": {
        "videos": {"title": "greedy, every video", "videos": "all", "hours": 16},
        "novideo": {"title": "greedy, no video", "videos": "none", "hours": 16},
        "sessions": {"title": "sessions (no video)", "videos": "none", "hours": 16,
                     "session_minutes": 10, "away_minutes": 30, "continuous": "novideo"},
    },
    "milestones": [
        {"name": "level 15", "milestone": "player level 15", "runs": ["videos"],
         "between": [1200, 2400]},
        {"name": "level 35", "milestone": "player level 35", "runs": ["videos"],
         "between": [21600, 43200]},
        {"name": "level 15", "milestone": "player level 15", "runs": "sessions",
         "within_of_continuous": 1.5},
        {"name": "level 25", "milestone": "player level 25", "runs": "sessions",
         "within_of_continuous": 1.5},
        {"name": "level 35", "milestone": "player level 35", "runs": "sessions",
         "within_of_continuous": 1.5},
        {"name": "everything bought", "milestone": "everything bought", "runs": "all:videos",
         "at_least": 50400},
        {"name": "everything bought", "milestone": "everything bought", "runs": ["novideo"],
         "at_most": 20 * H},
        {"name": "longest wait", "value": "longest wait before everything bought",
         "runs": "continuous:novideo", "at_most": 1800},
    ],
    "worlds": {"city_share_at_least": 0.5, "balance_at_most": 1e8},
}


def write_run(folder, key, milestones, rows):
    with open(os.path.join(folder, key + "-milestones.csv"), "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["milestone", "seconds", "value"])
        for name, (seconds, value) in milestones.items():
            out.writerow([name, "" if seconds is None else seconds, "" if value is None else value])
    levels = ["%s_%s" % (w, t) for w in balance.WORLDS for t in balance.TRACKS]
    header = ["seconds", "session", "world"] + ["earned_" + s for s in balance.SOURCES] + \
        ["coins_" + w for w in balance.WORLDS] + ["player_level"] + levels
    with open(os.path.join(folder, key + "-timeline.csv"), "w", newline="") as f:
        out = csv.DictWriter(f, header)
        out.writeheader()
        for row in rows:
            full = {k: 0 for k in header}
            full.update({k: 1 for k in levels})
            full.update(row)
            out.writerow(full)


def run_milestones(level15, level25, level35, wait_hour, wait_all, world_coins):
    found = {"run end": (16 * H, None), "first purchase": (30, None),
             "player level 15": (level15, None), "player level 25": (level25, None),
             "player level 35": (level35, None),
             "longest wait first hour": (H, wait_hour),
             "longest wait before everything bought": (16 * H, wait_all)}
    for world, (city, bonus, highest) in world_coins.items():
        found[world + " earned garbage"] = (16 * H, city)
        found[world + " earned flying_bonus"] = (16 * H, bonus)
        found[world + " highest balance"] = (16 * H, highest)
        found[world + " credited share"] = (16 * H, 1)
    return found


def rows_in(world, per_minute, minutes, start=0, levels=(1, 1, 1)):
    row = {"%s_%s" % (world, t): level for t, level in zip(balance.TRACKS, levels)}
    return [{"seconds": 60 * (start + i + 1), "world": world, "earned_garbage": per_minute,
             "player_level": 1, **row} for i in range(minutes)]


class BalanceReport(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.tables = tempfile.mkdtemp()
        for folder in (self.folder, self.tables):
            self.addCleanup(shutil.rmtree, folder)
        self.write_table("LevelOfflineRewardModel_OfflineReward",
                         "Id,Timer,OfflineBaseReward,OfflineReward\n"
                         "1,3600,500,1500\n2,7200,2000,6000\n")
        self.write_table("LevelUpToolsModel_ToolPrice",
                         "Lv,BasePrice,LvPice\n1,2,10\n2,4,20\n3,8,30\n")
        self.write_table("LevelUpCitySpeedModel_Speed",
                         "Lv,CitySpeed,LvPice\n1,0.2,10\n2,0.3,20\n3,0.4,30\n")
        # World_2 is left at tools 2, speed 3, garbage 2: 2 * 2 * 2 = 8 times
        # the income of the first levels.
        timeline = rows_in("World_1", 100, 20) + rows_in("World_2", 150, 20, start=20) + \
            rows_in("World_2", 1200, 20, start=40, levels=(2, 3, 2))
        worlds = {"World_1": (900, 100, 5e4), "World_2": (400, 600, 2e8)}
        write_run(self.folder, "videos", run_milestones(30 * 60, 3 * H, 50 * 60, 200, 900, worlds),
                  timeline)
        write_run(self.folder, "novideo", run_milestones(70 * 60, 7 * H, 20 * H, 240, 2000,
                                                         {"World_1": (1000, 0, 1e4)}), timeline)
        write_run(self.folder, "sessions", run_milestones(110 * 60, 8 * H, None, 100, 100,
                                                          {"World_1": (1000, 0, 1e4)}), timeline)
        self.targets_file = os.path.join(self.folder, "targets.json")
        with open(self.targets_file, "w") as f:
            json.dump(TARGETS, f)

    def write_table(self, name, text):
        with open(os.path.join(self.tables, name + ".csv"), "w") as f:
            f.write(text)

    def report(self):
        targets, runs = balance.load_targets(self.targets_file)
        measured = [balance.Measured(run, self.folder) for run in runs]
        text, verdicts = balance.report(targets, runs, measured, self.tables)
        return text, {"%s, %s" % (v.name, v.run.title): v for v in verdicts}

    def test_each_target_is_judged_on_the_measured_figures(self):
        text, verdicts = self.report()
        cases = [("level 35, greedy, every video", balance.FAIL),  # 50 min is below 6 h
                 ("level 15, sessions (no video)", balance.FAIL),  # 110 min is over 1.5 x 70
                 ("level 25, sessions (no video)", balance.PASS),  # 8 h is within 1.5 x 7 h
                 # not reached in 16 h, and the no-video run reached it at 20 h:
                 # 16 h is within 1.5 x 20 h, so the run is too short to say
                 ("level 35, sessions (no video)", balance.UNJUDGED),
                 ("level 15, greedy, every video", balance.PASS),
                 ("everything bought, greedy, every video", balance.PASS),  # not in 16 h
                 ("everything bought, greedy, no video", balance.UNJUDGED),
                 ("longest wait, greedy, no video", balance.FAIL)]  # 2000 s over 1800
        for name, outcome in cases:
            with self.subTest(name):
                self.assertEqual(verdicts[name].outcome, outcome)
        self.assertGreater(verdicts["level 35, greedy, every video"].distance, 0)
        self.assertEqual(verdicts["level 15, greedy, every video"].distance, 0)
        self.assertIn("| level 35 | 6 h 00 min-12 h 00 min | 50 min | **FAIL** |", text)
        self.assertIn("| level 15 | 20 min-40 min | 30 min | pass |", text)
        self.assertIn("cannot judge: the run ends at 16 h 00 min", text)

    def test_a_milestone_not_reached_passes_or_fails_once_the_run_is_long_enough(self):
        cases = [(None, 16 * H, None, 14 * H, balance.PASS),  # at least 14 h: not before 16 h
                 (None, 10 * H, None, 14 * H, balance.UNJUDGED),
                 (None, 16 * H, 14 * H, None, balance.FAIL),  # at most 14 h: not by 16 h
                 (None, 10 * H, 14 * H, None, balance.UNJUDGED),
                 (15 * H, 16 * H, 14 * H, None, balance.FAIL),
                 (13 * H, 16 * H, 14 * H, None, balance.PASS)]
        for reached, end, high, low, outcome in cases:
            with self.subTest(reached=reached, end=end, high=high, low=low):
                self.assertEqual(balance.judge_time(reached, end, low, high)[0], outcome)

    def test_city_share_and_balance_limits_per_world(self):
        _, verdicts = self.report()
        self.assertEqual(verdicts["World_2 city share, greedy, every video"].outcome,
                         balance.FAIL)  # 400 of 1000
        self.assertEqual(verdicts["World_2 highest balance, greedy, every video"].outcome,
                         balance.FAIL)  # 2e8
        self.assertEqual(verdicts["World_1 city share, greedy, every video"].outcome,
                         balance.PASS)  # 900 of 1000

    def test_absences_are_priced_by_the_income_multiple_of_the_levels_left(self):
        text, _ = self.report()
        # 3 h away pays the 2-hour row, 2000 coins at the first levels: 20
        # minutes of 100 a minute in World_1; World_2 is left at 8 times the
        # first levels' income, so 16,000 coins, 13.3 minutes of 1200.
        self.assertIn("| World_1 | 2.00M / 6.00M, 20.0 | 2.00M / 6.00M, 20.0 |", text)
        self.assertIn("| World_2 | 2.00M / 6.00M, 13.3 | 16.00M / 48.00M, 13.3 |", text)

    def test_the_row_chosen_is_the_last_whose_timer_the_absence_exceeds(self):
        rows = [{"Timer": "3600", "OfflineBaseReward": "500", "OfflineReward": "1500"},
                {"Timer": "7200", "OfflineBaseReward": "2000", "OfflineReward": "6000"}]
        self.assertEqual(balance.offline_pays(rows, 3600), (0.0, 0.0))
        self.assertEqual(balance.offline_pays(rows, 3601), (500.0, 1500.0))
        self.assertEqual(balance.offline_pays(rows, 24 * H), (2000.0, 6000.0))

    def test_amounts_are_written_as_the_screen_writes_them(self):
        for coins, text in [(250, "250.00K"), (1500, "1.50M"), (2.5e6, "2.50B")]:
            self.assertEqual(balance.shown(coins), text)

    def test_a_file_that_is_not_a_run_is_refused_by_name(self):
        path = os.path.join(self.folder, "videos-milestones.csv")
        with open(path, "w") as f:
            f.write("what,when\n1,2\n")
        with self.assertRaises(SystemExit) as refused:
            balance.read_milestones(path)
        self.assertIn(path, str(refused.exception))

    def test_a_targets_file_naming_an_unknown_run_is_refused_by_name(self):
        broken = dict(TARGETS, milestones=[{"name": "x", "milestone": "player level 15",
                                            "runs": ["nosuch"], "at_most": 1}])
        with open(self.targets_file, "w") as f:
            json.dump(broken, f)
        with self.assertRaises(SystemExit) as refused:
            balance.load_targets(self.targets_file)
        self.assertIn("nosuch", str(refused.exception))
        self.assertIn(self.targets_file, str(refused.exception))


if __name__ == "__main__":
    unittest.main()
