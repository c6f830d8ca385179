/*
 * Supplies the built-in wording of the rate prompt, a question and a call, for a given language.
 * One switch picks the pair, and two small builders add font sizes for portrait and landscape,
 * which a case overrides where its words need smaller letters.
 */
#include "service/views/parents/rate_prompt.h"

namespace Wubo::SDK::UI {
namespace {

// The pointer is stored, not the characters, so the text must outlive the titles, as string
// literals do. Without sizes, Question("Jako Hra?") gives {text, 55, 100}.
RateTitles::Line Question(const char* text, int portrait = 55, int landscape = 100) {
  return {text, portrait, landscape};
}

RateTitles::Line Call(const char* text, int portrait = 44, int landscape = 80) {
  return {text, portrait, landscape};
}

}  // namespace

RateTitles RateTitles::Of(SystemLanguage language) {
  using enum SystemLanguage;
  switch (language) {
    case Afrikaans:
      return {Question("Soos die spel?"), Call("Beoordeel nou!")};
    case Arabic:
      return {Question("مثل اللعبة؟"), Call("قيم الآن")};
    case Czech:
      return {Question("Jako Hra?"), Call("Hodnotit teď!")};
    case French:
      return {Question("Vous aimez le jeu ?"), Call("Évaluer maintenant!", 40, 70)};
    case German:
      return {Question("Gefällt Ihnen das Spiel?"), Call("Jetzt bewerten!")};
    case Greek:
      return {Question("Σας αρέσει το παιχνίδι;"), Call("Βαθμολογήστε Τώρα!", 36, 60)};
    case Indonesian:
      return {Question("Suka Permainannya?"), Call("Nilai sekarang!")};
    case Italian:
      return {Question("Ti piace il gioco?"), Call("Vota adesso!")};
    case Japanese:
      // The one language that shrinks both lines.
      return {Question("ゲームは気に入りましたか?", 50, 90), Call("今すぐ評価してください!", 30, 50)};
    case Korean:
      return {Question("게임이 마음에 드시나요?"), Call("지금 평가!")};
    case Norwegian:
      return {Question("Liker du spillet?"), Call("Vurder nå!")};
    case Polish:
      return {Question("Podoba Ci się gra?"), Call("Oceń teraz!")};
    case Portuguese:
      return {Question("Gostou do jogo?"), Call("Avalie agora!")};
    case Russian:
      // The portrait size repeats the default of 44, because the landscape size can't be passed
      // without it.
      return {Question("Понравилась игра?"), Call("Оценить сейчас!", 44, 76)};
    case Spanish:
      return {Question("¿Te gusta el juego?"), Call("Califica ahora!")};
    case Thai:
      return {Question("ชอบเกมไหม?"), Call("อัตราในขณะนี้!")};
    case Turkish:
      return {Question("Oyunu beğendiniz mi?"), Call("Şimdi oyla!")};
    case Ukrainian:
      return {Question("Подобається гра?"), Call("Оцінити зараз!")};
    case ChineseSimplified:
      return {Question("喜欢这个游戏吗？"), Call("现在就评价吧!")};
    case ChineseTraditional:
      return {Question("喜歡這個遊戲嗎？"), Call("現在就評價吧")};
    // English has no case of its own and lands here too.
    default:
      return {Question("Like the Game ?"), Call("Rate now!")};
  }
}

}  // namespace Wubo::SDK::UI
