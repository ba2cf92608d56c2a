#include "AnswerInput.h"

AnswerInput::AnswerInput()
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 AnswerInput::writeData(const char*, qint64)
{
    return -1;
}
