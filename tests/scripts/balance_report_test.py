"""The balance report's reading of the runs and its verdicts, on small runs
written here (run by ctest)."""

import csv
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import balance  # noqa: E402

H = 3600


def write_run(folder, key, milestones, rows):
    with open(os.path.join(folder, key + "-milestones.csv"), "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["milestone", "seconds", "value"])
        for name, (seconds, value) in milestones.items():
            out.writerow([name, "" if seconds is None else seconds, "" if value is None else value])
    header = ["seconds", "session", "world"] + ["earned_" + s for s in balance.SOURCES] + \
        ["coins_" + w for w in balance.WORLDS] + ["player_level"]
    with open(os.path.join(folder, key + "-timeline.csv"), "w", newline="") as f:
        out = csv.DictWriter(f, header)
        out.writeheader()
        for row in rows:
            full = {k: 0 for k in header}
            full.update(row)
            out.writerow(full)


def run_milestones(level15, level25, level35, wait_hour, wait_all, world_coins):
    found = {"first purchase": (30, None), "player level 15": (level15, None),
             "player level 25": (level25, None), "player level 35": (level35, None),
             "longest wait first hour": (H, wait_hour),
             "longest wait before everything bought": (16 * H, wait_all)}
    for world, (city, bonus, highest) in world_coins.items():
        found[world + " earned garbage"] = (16 * H, city)
        found[world + " earned flying_bonus"] = (16 * H, bonus)
        found[world + " highest balance"] = (16 * H, highest)
        found[world + " credited share"] = (16 * H, 1)
    return found


def rows_in(world, per_minute, minutes, start=0):
    return [{"seconds": 60 * (start + i + 1), "world": world, "earned_garbage": per_minute,
             "player_level": 1} for i in range(minutes)]


class BalanceReport(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.tables = tempfile.mkdtemp()
        for folder in (self.folder, self.tables):
            self.addCleanup(shutil.rmtree, folder)
        with open(os.path.join(self.tables, "LevelOfflineRewardModel_OfflineReward.csv"), "w") as f:
            f.write("Id,Timer,OfflineBaseReward,OfflineReward\n1,3600,500,1500\n2,7200,2000,6000\n")
        timeline = rows_in("World_1", 100, 20) + rows_in("World_2", 150, 20, start=20)
        worlds = {"World_1": (900, 100, 5e4), "World_2": (400, 600, 2e8)}
        write_run(self.folder, "videos", run_milestones(30 * 60, 3 * H, 50 * 60, 200, 900, worlds),
                  timeline)
        write_run(self.folder, "novideo", run_milestones(70 * 60, 7 * H, 20 * H, 240, 2000,
                                                         {"World_1": (1000, 0, 1e4)}), timeline)
        write_run(self.folder, "sessions", run_milestones(110 * 60, 8 * H, None, 100, 100,
                                                          {"World_1": (1000, 0, 1e4)}), timeline)

    def report(self):
        measured = [balance.Measured(run, self.folder) for run in balance.RUNS]
        return balance.report(measured, self.tables, 1.0)

    def test_each_target_is_judged_on_the_measured_figures(self):
        text, failures = self.report()
        self.assertIn("level 35, greedy, every video", failures)  # 50 min is below 6 h
        self.assertIn("level 15, sessions (no video)", failures)  # 110 min is over 1.5 x 70
        self.assertNotIn("level 25, sessions (no video)", failures)  # 8 h is within 1.5 x 7 h
        self.assertIn("level 35, sessions (no video)", failures)  # not reached
        self.assertNotIn("level 15, greedy, every video", failures)
        self.assertIn("| level 35 | 6-12 h | 50 min | **no** |", text)
        self.assertIn("| level 15 | 20-40 min | 30 min | yes |", text)
        self.assertIn("everything bought | >= 14 h | not in 16 h | yes", text)

    def test_city_share_and_balance_limits_per_world(self):
        _, failures = self.report()
        self.assertIn("World_2 city share, greedy, every video", failures)  # 400 of 1000
        self.assertIn("World_2 highest balance, greedy, every video", failures)  # 2e8
        self.assertNotIn("World_1 city share, greedy, every video", failures)  # 900 of 1000

    def test_absences_are_priced_in_minutes_of_the_worlds_own_income(self):
        text, failures = self.report()
        # 3 h away pays the 2-hour row, 2000 coins: 20 minutes of 100 a minute
        # in World_1 and 13.3 of 150 in World_2.
        self.assertIn("| World_1 | 100 / 100 | 2K / 6K | 20 | 20.0 |", text)
        self.assertIn("| World_2 | 150 / 150 | 2K / 6K | 13 | 13.3 |", text)
        self.assertFalse([f for f in failures if "absence" in f])

    def test_the_row_chosen_is_the_last_whose_timer_the_absence_exceeds(self):
        rows = [(3600.0, 500.0, 1500.0), (7200.0, 2000.0, 6000.0)]
        self.assertEqual(balance.offline_pays(rows, 3600), (0.0, 0.0))
        self.assertEqual(balance.offline_pays(rows, 3601), (500.0, 1500.0))
        self.assertEqual(balance.offline_pays(rows, 24 * H), (2000.0, 6000.0))

    def test_a_file_that_is_not_a_run_is_refused_by_name(self):
        path = os.path.join(self.folder, "videos-milestones.csv")
        with open(path, "w") as f:
            f.write("what,when\n1,2\n")
        with self.assertRaises(SystemExit) as refused:
            balance.read_milestones(path)
        self.assertIn(path, str(refused.exception))


if __name__ == "__main__":
    unittest.main()
