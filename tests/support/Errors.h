// A logged error fails the test that meets it. These are for the tests that mean to cause one.
#pragma once

#include <functional>
#include <string>

namespace test {

/// The errors that `code` logs, one to a line.
std::string loggedErrors(const std::function<void()>& code);

/// The message of the `engine::Error` that `code` throws; empty when it throws none.
std::string thrownError(const std::function<void()>& code);

} // namespace test
