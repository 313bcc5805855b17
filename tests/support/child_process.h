// Steps that must run in a process of their own: under a file-size limit, as
// another user, or to be killed.
#pragma once

#include <functional>

// Runs `step` in a forked child and gives back its exit code, or the negated
// signal number that ended it. The child leaves with _exit, so nothing of the
// test runs twice.
int RunInChild(const std::function<int()>& step);
