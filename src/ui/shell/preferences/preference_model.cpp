/*
 * Preferences() returns one function-local model, made on first call and shared by every caller.
 */
#include "shell/preferences/preference_model.h"

PreferenceModel& Preferences() {
    static PreferenceModel model;
    return model;
}
