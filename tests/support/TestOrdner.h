// Temporary folders of the test process, under the system's temporary folder
// (TMPDIR, else /tmp). Each is removed with everything in it when the test
// process ends, whether its tests passed or failed, so that runs of the suite
// leave nothing behind; a test may remove its folder sooner. A child that a
// test forks and that ends through exit() leaves them to the process that
// made them.
#pragma once

#include <string>

// Makes a new folder "name.XXXXXX" of mode 0700; returns its path, or "" with
// errno set.
std::string TestOrdner_Anlegen(const std::string& name);
