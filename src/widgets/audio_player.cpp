/*
 * Swaps a slot's play and stop buttons and drives two outputs side by side, the AudioSource and
 * the loaded clip, either of which may be absent. awake binds both buttons to playstop, while load
 * runs as a task that waits for its clip, so playstop can be called before m_Clip is set.
 */
#include "widgets/audio_player.h"

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/node.h"
#include "platform/log.h"
#include "platform/media.h"

namespace vilmora {

namespace {

engine::Button* childButton(engine::Node& node, const char* name)
{
    engine::Node* child = node.child(name);
    return child ? child->component<engine::Button>() : nullptr;
}

void show(engine::Button* button, bool shown)
{
    if (button)
        button->node()->setActive(shown);
}

} // namespace

platform::AudioFormat Audio_player::formatFor(std::string_view url)
{
    // The size is checked first because for a two-letter text size() - 3 would wrap round and
    // substr would throw.
    return url.size() >= 3 && url.substr(url.size() - 3) == "wav" ? platform::AudioFormat::Wav
                                                                   : platform::AudioFormat::Mpeg;
}

void Audio_player::awake()
{
    btplay = childButton(*node(), "bt_play");
    btstop = childButton(*node(), "bt_stop");
    if (!btplay || !btstop)
        m_platform.log.error("[Audio_player] " + node()->path() + " needs the buttons bt_play and bt_stop");
    if (btplay)
        btplay->onClick.replace([this] { playstop(true); });
    if (btstop)
        btstop->onClick.replace([this] { playstop(false); });
    show(btplay, true);
    show(btstop, false);
}

void Audio_player::LoadAudio(std::string url) { startTask(load(std::move(url))); }

engine::Task Audio_player::load(std::string url)
{
    if (!m_platform.audio) {
        m_platform.log.error("www error");
        m_platform.log.error("no audio player on this device");
        co_return;
    }
    auto clip = m_platform.audio->load(url, formatFor(url));
    co_await engine::operation(clip);
    // A failed load returns before m_Clip is touched, so the earlier sound stays playable.
    if (!clip->loaded()) {
        m_platform.log.error("www error");
        m_platform.log.error(clip->errorText());
        co_return;
    }
    // The old clip is stopped before its pointer is replaced, since stop() reaches only the
    // current m_Clip.
    if (m_Clip && m_Clip != clip)
        m_Clip->stop();
    m_Clip = std::move(clip);
    if (m_AudioOutput)
        m_AudioOutput->clip = url;
}

void Audio_player::playstop(bool playit)
{
    show(btstop, playit);
    show(btplay, !playit);
    if (!playit) {
        stop();
        return;
    }
    if (m_AudioOutput)
        m_AudioOutput->play();
    if (!m_Clip)
        return; // nothing loaded yet: the player plays nothing
    m_Clip->play();
    // m_warnedSilent keeps repeated presses from logging the same warning again.
    if (!m_Clip->isPlaying() && m_platform.audio && !m_platform.audio->hasOutputDevice() && !m_warnedSilent) {
        m_platform.log.warning("[Audio_player] no audio output device: sounds are not heard");
        m_warnedSilent = true;
    }
}

void Audio_player::stop()
{
    if (m_AudioOutput)
        m_AudioOutput->stop();
    if (m_Clip)
        m_Clip->stop();
}

} // namespace vilmora
