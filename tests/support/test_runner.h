// Runs the test executable's tests; one definition per kind of suite.
#pragma once

int RunAllTests(int& argc, char** argv);
