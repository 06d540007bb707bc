/*
 * Supplies the privacy page as one fixed HTML text that is the same for every request. The
 * Portuguese and English halves say the same things, so a change to one needs the same change in
 * the other. Both describe what the app sends and when, and have to be kept in step with what it
 * really does.
 */
#include "privacy_page.h"

namespace vilmora::webplatform {

const std::string& privacyPage()
{
    // The raw literal keeps quotes and line breaks as typed and ends only at the closing delimiter
    // with "html" in it. The source must stay UTF-8, because the page declares that charset and
    // holds accented letters. The style is inline, so the page loads nothing else. The document's
    // language is Portuguese; the English heading stands outside the English div and therefore
    // carries its own lang attribute, which screen readers use to choose the pronunciation.
    static const std::string page = R"html(<!DOCTYPE html>
<html lang="pt">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vilmora — Política de privacidade / Privacy policy</title>
<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5}</style>
</head>
<body>
<h1>Política de privacidade</h1>
<p>A aplicação Vilmora serve para jogar, em grupo, jogos de aprendizagem ao ar livre criados nesta
plataforma. Não pedimos nome, endereço de correio eletrónico nem outros dados pessoais para jogar.</p>
<p>No fim de cada jogo público, a aplicação envia para a plataforma os resultados do grupo: o número do
jogo, os pontos, as respostas certas e erradas, o tempo de jogo e as respostas dadas. Quando o grupo usa
um sensor ambiental, as leituras do sensor são enviadas com a posição e a hora em que foram feitas,
apenas quando alguém as envia a partir da consola de administração. Estes dados servem para os autores
dos jogos e para estudos sobre a qualidade do ar e o ruído nas cidades; não são vendidos nem cedidos a
terceiros.</p>
<p>A localização do telemóvel é usada no próprio aparelho para mostrar o mapa e o caminho até cada ponto
de interesse. A câmara é usada no próprio aparelho para reconhecer os marcadores de realidade aumentada;
nenhuma imagem sai do telemóvel.</p>
<p>Para pedir a remoção de resultados enviados, contacte a equipa da plataforma indicando o número do jogo
e a data em que foi jogado.</p>

<hr>

<h1 lang="en">Privacy policy</h1>
<div lang="en">
<p>The Vilmora app is for playing outdoor learning games, in groups, that were created on this platform.
We do not ask for a name, an e-mail address or any other personal data in order to play.</p>
<p>At the end of each public game the app sends the group's results to the platform: the game's number,
the points, the right and wrong answers, the playing time and the answers given. When the group uses an
environmental sensor, its readings are sent with the position and time at which they were taken, and
only when someone sends them from the administration console. This data serves the games' authors and
studies of air quality and noise in cities; it is neither sold nor passed on to third parties.</p>
<p>The phone's location is used on the device itself to show the map and the way to each point of
interest. The camera is used on the device itself to recognise the augmented-reality markers; no picture
leaves the phone.</p>
<p>To ask for results that were sent to be removed, contact the platform's team with the game's number
and the date on which it was played.</p>
</div>
</body>
</html>
)html";
    // The string is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return page;
}

} // namespace vilmora::webplatform
