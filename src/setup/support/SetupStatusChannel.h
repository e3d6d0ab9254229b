#pragma once

#include <cstddef>
#include <cstdint>

// What a program that the setup runs after the copy can tell it, and what it gets back. The records
// are the same bytes in every program of the family; a text ends with a zero or with its field.

constexpr char kSetupStatusChannel[] = "ProcessSetupStatusDispatcher";

enum SetupStatusEvent : std::uint32_t
{
    kSetupProgress = 0xE0A7,        // A SetupProgressRecord.
    kSetupQuestion = 0xE0A8,        // A SetupQuestionRecord.
    kSetupAnswer = 0xE0A9,          // From the setup. Its value is the position of the chosen button.
    kSetupAbort = 0xE0AA,           // Ends the wizard.
    kSetupDatabaseDamaged = 0xE0AB, // Answered with 0 when support was contacted, else with 1.
    kSetupTranslate = 0xE0AC,       // A key with its terminator.
    kSetupTranslation = 0xE0AD,     // From the setup. Its value is the text's address in that process.
    kSetupCompleted = 0xE0AE,
    kSetupImportResult = 0xE0AF, // A SetupImportResultRecord.
};

struct SetupProgressRecord
{
    // Which of the fields count.
    enum Kind : std::int32_t
    {
        kStatusText = 1,
        kPercentText = 2,
        kTotal = 3,
        kDone = 4,
        kDoneAndTotal = 5,
        kEverything = 6,
    };

    char reserved[36];
    Kind kind;
    char statusKey[128];
    char percentKey[128]; // Of a format that takes the percentage.
    std::int32_t total;
    std::int32_t done;
};
static_assert(offsetof(SetupProgressRecord, statusKey) == 40 && sizeof(SetupProgressRecord) == 304);

struct SetupQuestionRecord
{
    char question[576]; // A key or a plain text.
    char buttonKeys[3][32];
};
static_assert(sizeof(SetupQuestionRecord) == 672);

// The rest of the event's data is a key or a text with which the support request's description begins.
struct SetupDatabaseDamagedRecord
{
    char message[512];
};

struct SetupImportResultRecord
{
    std::uint8_t databaseInitialized;
    std::uint8_t reserved[3];
    std::int32_t kwiFailed;
    std::int32_t kwdFailed;
    std::int32_t kwsFailed;
};
static_assert(sizeof(SetupImportResultRecord) == 16);
