#pragma once

// Asks the user to attach the iPod when no drive holds its database. The
// answer is Retry (search all drives again) or Quit (end the program).
class NoIPodPrompt
{
public:
    enum class Answer { Retry, Quit };

    virtual ~NoIPodPrompt() = default;
    virtual Answer askForIPod() = 0;
};
