/*
 * Implements GameHost for tests: each call is recorded in public fields that a test reads
 * afterwards. Answers come from fields the test fills beforehand. Confirm and AskDealNumber take
 * their answers from queues, NextDealSeed hands out its seed once, and ShowWinWindow returns the
 * same winAnswer on every call.
 */
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "games/game_host.h"

// Answers a game's questions from a script and remembers everything it was asked.
class FakeHost : public GameHost {
public:
    // The question is logged before it is answered; with the queue empty, the answer is yes.
    bool Confirm(const std::string& text) override {
        questions.push_back(text);
        if (confirmAnswers.empty()) return true;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    // winAnswer is not used up, so every win window gets the same answer.
    int ShowWinWindow() override {
        ++winWindows;
        return winAnswer;
    }
    void ShowStatistics() override { ++statisticsShown; }
    void ShowPreferences() override { ++preferencesShown; }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    // caption keeps only the latest text, while captions keeps them all.
    void SetCaption(const std::string& text) override {
        caption = text;
        captions.push_back(text);
    }
    void Play(Sound sound) override { sounds.push_back(sound); }
    bool DealAnimationOn() const override { return animation; }
    void SetCloseAllowed(bool allowed) override { closeAllowed = allowed; }
    void ShowHint() override { ++hintsShown; }
    void Inform(const std::string& text) override { informed.push_back(text); }
    // The offered number is logged even when the empty queue turns the question into a cancel.
    std::optional<std::string> AskDealNumber(std::uint32_t current) override {
        dealNumbersOffered.push_back(current);
        if (dealNumberAnswers.empty()) return std::nullopt;
        std::string answer = dealNumberAnswers.front();
        dealNumberAnswers.pop_front();
        return answer;
    }
    void SetTableLabel(const std::string& text) override { label = text; }
    // The seed is returned once and then cleared, so only the next deal after a test sets it uses
    // it.
    std::optional<std::uint32_t> NextDealSeed() override { return std::exchange(nextDealSeed, std::nullopt); }

    // Counts how many times the given sound was played.
    int Count(Sound sound) const {
        int n = 0;
        for (Sound s : sounds) n += s == sound;
        return n;
    }

    std::deque<bool> confirmAnswers;
    std::vector<std::string> questions;
    // Each win window answers with this value unless a test changes it.
    int winAnswer = WIN_OK;
    int winWindows = 0;
    int statisticsShown = 0;
    int preferencesShown = 0;
    std::vector<int> helpTopics;
    std::string caption;
    // Every caption set, oldest first.
    std::vector<std::string> captions;
    std::vector<Sound> sounds;
    bool animation = false;
    // Stays false until the game first calls SetCloseAllowed.
    bool closeAllowed = false;
    int hintsShown = 0;
    std::vector<std::string> informed;
    // What the deal-number question answers, in turn; none left is a cancel.
    std::deque<std::string> dealNumberAnswers;
    std::vector<std::uint32_t> dealNumbersOffered;
    std::string label;
    // The seed of the next new deal, taken once.
    std::optional<std::uint32_t> nextDealSeed;
};
