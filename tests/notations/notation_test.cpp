/*
 * Checks the spelling of 1 to 90 in four notations, and the digit tables on values outside their
 * range. Each notation is spelled out into one long string and compared with a literal list, so a
 * single wrong letter, blank or missing number fails the test. The expected texts are written by
 * hand rather than computed, which keeps them independent of the rules they check.
 */
#include "notations/notation.h"
#include "notations/words.h"

#include <gtest/gtest.h>

namespace {

/// `all` holds the texts of 1 to 90, each followed by a comma.
void expectNinety(Notation notation, const std::string& all)
{
    std::string spelled;
    // The comma follows each text, the last one included, so the Roman list begins "I,II," and
    // ends "XC,". It also marks where a text ends, which makes a trailing blank count.
    for (int numero = 1; numero <= 90; ++numero)
        spelled += spell(numero, notation) + ',';
    EXPECT_EQ(spelled, all);
}

TEST(Notation, Italian)
{
    // The tens lose their last vowel before uno and otto: 21 is ventuno and 28 ventotto, but 22 is
    // ventidue. Numbers ending in three carry no accent, as in ventitre.
    expectNinety(
        Notation::Italian,
        "uno,due,tre,quattro,cinque,sei,sette,otto,nove,dieci,undici,dodici,tredici,quattordici,"
        "quindici,sedici,diciassette,diciotto,diciannove,venti,ventuno,ventidue,ventitre,"
        "ventiquattro,venticinque,ventisei,ventisette,ventotto,ventinove,trenta,trentuno,"
        "trentadue,trentatre,trentaquattro,trentacinque,trentasei,trentasette,trentotto,"
        "trentanove,quaranta,quarantuno,quarantadue,quarantatre,quarantaquattro,quarantacinque,"
        "quarantasei,quarantasette,quarantotto,quarantanove,cinquanta,cinquantuno,cinquantadue,"
        "cinquantatre,cinquantaquattro,cinquantacinque,cinquantasei,cinquantasette,cinquantotto,"
        "cinquantanove,sessanta,sessantuno,sessantadue,sessantatre,sessantaquattro,"
        "sessantacinque,sessantasei,sessantasette,sessantotto,sessantanove,settanta,settantuno,"
        "settantadue,settantatre,settantaquattro,settantacinque,settantasei,settantasette,"
        "settantotto,settantanove,ottanta,ottantuno,ottantadue,ottantatre,ottantaquattro,"
        "ottantacinque,ottantasei,ottantasette,ottantotto,ottantanove,novanta,");
}

TEST(Notation, EnglishKeepsTheBlankAfterWholeTens)
{
    // From 20 on, a blank follows the tens whether or not a unit comes after it: 20 is "Twenty "
    // and 21 "Twenty One". The numbers below 20 are single words without a blank, so 10 is "Ten".
    // Trimming the result would break this list.
    expectNinety(
        Notation::English,
        "One,Two,Three,Four,Five,Six,Seven,Eight,Nine,Ten,Eleven,Twelve,Thirteen,Fourteen,"
        "Fifteen,Sixteen,Seventeen,Eighteen,Nineteen,Twenty ,Twenty One,Twenty Two,Twenty Three,"
        "Twenty Four,Twenty Five,Twenty Six,Twenty Seven,Twenty Eight,Twenty Nine,Thirty ,"
        "Thirty One,Thirty Two,Thirty Three,Thirty Four,Thirty Five,Thirty Six,Thirty Seven,"
        "Thirty Eight,Thirty Nine,Forty ,Forty One,Forty Two,Forty Three,Forty Four,Forty Five,"
        "Forty Six,Forty Seven,Forty Eight,Forty Nine,Fifty ,Fifty One,Fifty Two,Fifty Three,"
        "Fifty Four,Fifty Five,Fifty Six,Fifty Seven,Fifty Eight,Fifty Nine,Sixty ,Sixty One,"
        "Sixty Two,Sixty Three,Sixty Four,Sixty Five,Sixty Six,Sixty Seven,Sixty Eight,"
        "Sixty Nine,Seventy ,Seventy One,Seventy Two,Seventy Three,Seventy Four,Seventy Five,"
        "Seventy Six,Seventy Seven,Seventy Eight,Seventy Nine,Eighty ,Eighty One,Eighty Two,"
        "Eighty Three,Eighty Four,Eighty Five,Eighty Six,Eighty Seven,Eighty Eight,Eighty Nine,"
        "Ninety ,");
}

TEST(Notation, Roman)
{
    // Fours and nines are written by subtraction in the units and in the tens alike: 49 is XL and
    // IX, and 90 is XC.
    expectNinety(
        Notation::Roman,
        "I,II,III,IV,V,VI,VII,VIII,IX,X,XI,XII,XIII,XIV,XV,XVI,XVII,XVIII,XIX,XX,"
        "XXI,XXII,XXIII,XXIV,XXV,XXVI,XXVII,XXVIII,XXIX,XXX,"
        "XXXI,XXXII,XXXIII,XXXIV,XXXV,XXXVI,XXXVII,XXXVIII,XXXIX,XL,"
        "XLI,XLII,XLIII,XLIV,XLV,XLVI,XLVII,XLVIII,XLIX,L,LI,LII,LIII,LIV,LV,LVI,LVII,LVIII,LIX,"
        "LX,LXI,LXII,LXIII,LXIV,LXV,LXVI,LXVII,LXVIII,LXIX,LXX,"
        "LXXI,LXXII,LXXIII,LXXIV,LXXV,LXXVI,LXXVII,LXXVIII,LXXIX,LXXX,"
        "LXXXI,LXXXII,LXXXIII,LXXXIV,LXXXV,LXXXVI,LXXXVII,LXXXVIII,LXXXIX,XC,");
}

TEST(Notation, Digits)
{
    // Plain decimal without padding: 7 is "7", not "07".
    expectNinety(
        Notation::Digits,
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
        "31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,"
        "59,60,61,62,63,64,65,66,67,68,69,70,71,72,73,74,75,76,77,78,79,80,81,82,83,84,85,86,"
        "87,88,89,90,");
}

TEST(Notation, TablesGiveEmptyTextForWhatIsNoDigit)
{
    using namespace Module1;
    // The loop takes the tables as function pointers, so all eight must keep one signature for the
    // list to compile. The values -1 and 10 lie just outside the digits 0 to 9, and 32767 far
    // beyond. An out-of-range value must give empty text, not a read past a table's end.
    for (const auto table : {daiunitaita, daiunitaeng, daiunitarom, daidecinaita, daidecinaeng,
                             daidecinarom, undiciita, undicieng})
        for (const int value : {-1, 10, 32767})
            EXPECT_EQ(table(value), "") << value;
}

} // namespace
