/*
 * Checks when CommitBatch passes a commit on to the store, with a store that only counts commits
 * and a clock the tests move by hand. The last test goes through the scene instead, which must not
 * wait for the interval on pause or quit.
 */
#include "platform/store/CommitBatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"

namespace {

using platform::CommitBatch;
using platform::PlayerPrefs;

class CountingStore : public platform::MemoryStore {
 public:
  explicit CountingStore(int& commits) : commits_(commits) {}
  void Commit() override { ++commits_; }

 private:
  int& commits_;
};

class CommitBatchTest : public testing_support::Fresh {
 protected:
  // PlayerPrefs takes ownership of the store, so the count lives in the fixture and is reached by
  // reference.
  CommitBatchTest() { PlayerPrefs::Use(std::make_unique<CountingStore>(commits)); }
  CommitBatch::WallClock Clock() {
    return [this] { return now; };
  }
  int commits = 0;
  double now = 0;
};

TEST_F(CommitBatchTest, FramesCommitOnlyOnceTheIntervalHasPassed) {
  struct Case {
    std::vector<double> frameEnds;
    int commits;
  };
  // In the last case 0.7 and 5.0 commit: a long gap brings one commit, not one for each interval
  // missed.
  const Case cases[] = {
      {{0.1, 0.2, 0.49}, 0},
      {{0.5}, 1},
      {{0.3, 0.6, 0.9, 1.2}, 2},  // 0.6, then 1.2: the interval counts from a commit
      {{0.7, 0.8, 5.0, 5.1}, 2},
  };
  for (const Case& c : cases) {
    commits = 0;
    // The clock goes back to 0 before the batch is built, as its first interval counts from there.
    now = 0;
    CommitBatch batch(0.5, Clock());
    for (double t : c.frameEnds) {
      now = t;
      batch.FrameEnded();
    }
    EXPECT_EQ(commits, c.commits) << "after " << c.frameEnds.size() << " frames ending at "
                                  << c.frameEnds.back();
  }
}

TEST_F(CommitBatchTest, CommittingAtOnceStartsTheIntervalAgain) {
  CommitBatch batch(0.5, Clock());
  now = 0.4;
  batch.Now();
  EXPECT_EQ(commits, 1);
  // Counted from the batch's start, 0.8 would already be due; counted from the commit at 0.4, the
  // next is due at 0.9.
  now = 0.8;
  batch.FrameEnded();
  EXPECT_EQ(commits, 1) << "only 0.4 s since the last commit";
  now = 0.9;
  batch.FrameEnded();
  EXPECT_EQ(commits, 2);
}

// A player who leaves the window loses nothing: the scene commits at once.
TEST_F(CommitBatchTest, PauseAndQuitCommitAtOnce) {
  Run(3);
  const int afterFrames = commits;
  scene->ApplicationPause(true);
  EXPECT_EQ(commits, afterFrames + 1);
  scene->ApplicationQuit();
  EXPECT_EQ(commits, afterFrames + 2);
}

}  // namespace
