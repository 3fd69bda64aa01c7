#pragma once

#include <QRandomGenerator>

/// The random tests are short and always the same, unless the environment asks for a longer or another run.
inline int effort(const char *variable, int byDefault)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : byDefault;
}

inline QRandomGenerator seededRandom()
{
    return QRandomGenerator(effort("TOBRELLE_TEST_SEED", 1));
}
