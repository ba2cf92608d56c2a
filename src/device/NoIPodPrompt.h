#pragma once

#include <QString>

#include <functional>

// Asks the user to attach the iPod when no drive holds it. The answer is
// Retry (search all drives again) or Quit (end the program); Retry may come
// with a folder the user chose that holds an iPod's files, searched first.
// The question is asked without waiting: the answer comes through `answered`.
class NoIPodPrompt
{
public:
    enum class Answer { Retry, Quit };
    using Answered = std::function<void(Answer answer, const QString& folder)>;

    virtual ~NoIPodPrompt() = default;
    virtual void askForIPod(Answered answered) = 0;
};
