#pragma once
// Where a random sequence test is, so that its failure says how to get there
// again: the seed, the run and the step.

#include <QtGlobal>
#include <QtTest>

class TFuzzPosition
{
public:
    /// The seed is `defaultSeed`, or the environment variable DC_FUZZ_SEED
    /// to try other sequences.
    explicit TFuzzPosition(quint32 defaultSeed)
        : m_seed(qEnvironmentVariableIsSet("DC_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("DC_FUZZ_SEED"))
                                                           : defaultSeed)
    {}
    TFuzzPosition(const TFuzzPosition &) = delete;
    TFuzzPosition &operator=(const TFuzzPosition &) = delete;
    ~TFuzzPosition() { reportFailure(); }

    quint32 Seed() const { return m_seed; }

    /// Marks the start of a step. A failure in the step before is reported
    /// with that step's position, and the result is false: stop there.
    bool At(int run, int step)
    {
        reportFailure();
        m_run = run;
        m_step = step;
        return !m_reported;
    }

private:
    void reportFailure()
    {
        if (m_reported || !QTest::currentTestFailed())
            return;
        m_reported = true;
        qWarning("the random sequence failed at seed %u, run %d, step %d", m_seed, m_run, m_step);
    }

    quint32 m_seed;
    int m_run = 0;
    int m_step = 0;
    bool m_reported = false;
};
