/*
 * Checks how a store opens its file: what it does where the file cannot be written, and which path
 * it takes by default. The unwritable places are table rows whose functions build the place under
 * the test's folder. Each is opened in a child process that first gives up root, and the parent
 * reads the outcome from the exit code. The default-path tests change environment variables of the
 * whole process, so their fixture keeps the two old values and puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "ChildProcess.h"
#include "SaveFolder.h"

namespace store_testing {
namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using platform::StoredValue;

// Serves as user id and group id alike: the files are handed to it and the child becomes it.
constexpr uid_t kNobody = 65534;

struct UnwritableCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Prepares the place under `folder` and returns the file to open.
  fs::path (*place)(const fs::path& folder);
  // Whether a save file is there already, which must survive.
  bool saved;
  // What the error must say besides the file's name; may be none.
  const char* says = nullptr;
};

// There is no Commit here: the store's destructor writes the value, so the file is complete when
// this returns.
void Save(const fs::path& file) {
  SqliteStore store(file);
  store.Set("CurrentLv", std::int32_t{9});
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// the struct.
const UnwritableCase kUnwritableCases[] = {
    {"MissingFolder", [](const fs::path& folder) { return folder / "gone" / "citysweep.db"; },
     false, "No such file or directory"},
    {"FolderIsAFile",
     [](const fs::path& folder) {
       // A regular file stands where the folder should be, so nothing can exist below it.
       WriteBytes(folder / "plain", "a file");
       return folder / "plain" / "citysweep.db";
     },
     false},
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "locked");
       // Read and execute still let the owner list and enter the folder; without write no file can
       // be created in it.
       fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
       return folder / "locked" / "citysweep.db";
     },
     false, "Permission denied"},
    {"SaveInReadOnlyFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "locked");
       // The save has to be made before the folder is locked, since afterwards an ordinary user
       // could not create it.
       Save(folder / "locked" / "citysweep.db");
       fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
       return folder / "locked" / "citysweep.db";
     },
     true},
    {"ReadOnlySave",
     [](const fs::path& folder) {
       Save(folder / "citysweep.db");
       // The folder stays writable here, so only the file's own mode stands in the way.
       fs::permissions(folder / "citysweep.db", fs::perms::owner_read);
       return folder / "citysweep.db";
     },
     true},
};

class SqliteStoreUnwritable : public SaveFolder,
                              public testing::WithParamInterface<UnwritableCase> {};

// The check runs in a child without root's rights, which would write anyway.
TEST_P(SqliteStoreUnwritable, ThrowsNamingTheFileAndLosesNothing) {
  const fs::path target = GetParam().place(folder);
  // The modes set above give rights to the owner alone. A child that did not own the files would
  // be stopped at the folder, and the case would no longer be about missing write permission.
  if (geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    // The iterator yields only what lies below the folder, so the folder itself is handed over
    // separately.
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  }

  ChildProcess child([&](ChildProcess&) {
    // The group goes first: once the user is changed the process may no longer change its group.
    // Code 5 keeps a failed switch apart from the outcomes of opening.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 5;
    try {
      SqliteStore store(target);
      return 1;
    } catch (const std::runtime_error& error) {
      const std::string what = error.what();
      // The quotes are part of the search, so the message must hold the full path in quotes.
      if (what.find("\"" + target.string() + "\"") == std::string::npos) {
        std::fprintf(stderr, "error without the file's name: %s\n", error.what());
        return 2;
      }
      if (GetParam().says && what.find(GetParam().says) == std::string::npos) {
        std::fprintf(stderr, "error without \"%s\": %s\n", GetParam().says, error.what());
        return 3;
      }
      return 0;
    }
  });
  EXPECT_EQ(child.Wait(), 0)
      << "1: opened, 2: the error does not name the file, 3: nor say what is wrong";

  if (GetParam().saved) {
    // The parent opens the save for writing too and, when not root, would be refused just as the
    // child was. Adding the bits leaves the others as they are.
    fs::permissions(target.parent_path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(SqliteStore(target).Get("CurrentLv"), StoredValue{std::int32_t{9}});
  }
}

INSTANTIATE_TEST_SUITE_P(Places, SqliteStoreUnwritable, testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the two variables the default path depends on, and puts them back.
class SqliteStoreDefaultPath : public SaveFolder {
 protected:
  // Both are read in the initializers, before a test body can change either variable.
  SqliteStoreDefaultPath() : xdg_(Saved("XDG_DATA_HOME")), home_(Saved("HOME")) {}
  ~SqliteStoreDefaultPath() override {
    Restore("XDG_DATA_HOME", xdg_);
    Restore("HOME", home_);
  }

  static void Restore(const char* name, const std::optional<std::string>& value) {
    // Set and unset are different states, so an absent value removes the variable instead of
    // setting it to some text.
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    // The text is copied at once because a later setenv may invalidate the pointer that getenv
    // returned.
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::optional<std::string> xdg_;
  std::optional<std::string> home_;
};

TEST_F(SqliteStoreDefaultPath, FollowsXdgDataHomeElseHome) {
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // A relative XDG_DATA_HOME is passed over as if unset: "relative/data" gives the path under
  // HOME, not one under the current folder.
  const Case cases[] = {
      {"/srv/data", "/srv/data/citysweep/citysweep.db"},
      {std::nullopt, "/home/player/.local/share/citysweep/citysweep.db"},
      {"", "/home/player/.local/share/citysweep/citysweep.db"},
      {"relative/data", "/home/player/.local/share/citysweep/citysweep.db"},
  };
  setenv("HOME", "/home/player", 1);
  for (const auto& c : cases) {
    Restore("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(SqliteStore::DefaultPath(), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST_F(SqliteStoreDefaultPath, NoHomeAtAllIsAnError) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_THROW(SqliteStore::DefaultPath(), std::runtime_error);
}

TEST_F(SqliteStoreDefaultPath, OpeningMakesTheMissingFolders) {
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const fs::path expected = folder / "data" / "citysweep" / "citysweep.db";

  // The temporary store is destroyed at the end of this statement, which commits the 6 before the
  // file is read below.
  SqliteStore(SqliteStore::PreparedDefaultPath()).Set("CurrentLv", std::int32_t{6});

  EXPECT_EQ(SqliteStore::PreparedDefaultPath(), expected);
  EXPECT_EQ(SqliteStore(expected).Get("CurrentLv"), StoredValue{std::int32_t{6}});
}

}  // namespace
}  // namespace store_testing
