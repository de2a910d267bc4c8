#pragma once
// Numbers of the interface texts (see TextTable).

namespace Tessarix::Text {

constexpr int Human = 50000;
constexpr int Computer = 50001;
constexpr int DictionaryLabel = 50002;
constexpr int Russian = 50003;
constexpr int English = 50004;
constexpr int ChipsInHand = 50005;
constexpr int ChipsInPool = 50006;
constexpr int PoolNotMany = 50007;
constexpr int PoolPlenty = 50008;
constexpr int PoolMany = 50009;
constexpr int Difficulty = 50010;
constexpr int Easy = 50011;
constexpr int Normal = 50012;
constexpr int Hard = 50013;
constexpr int TableLabel = 50014;
constexpr int Play = 50015;
constexpr int Cancel = 50016;
constexpr int WordPrefix = 50017;
constexpr int IsAbsent = 50018;
constexpr int NotJoined = 50019;
constexpr int JokerMisuse = 50020;
constexpr int FirstWordOffStar = 50021;
constexpr int IsRepeat = 50022;
constexpr int Turn = 50023;
constexpr int ChooseSymbol = 50028;
constexpr int FatalError = 50029;
constexpr int WrongMove = 50031;
constexpr int IncorrectLetter = 50038;
constexpr int Warning = 50039;
constexpr int NoTableFiles = 50040;
constexpr int WillBeClosed = 50041;
constexpr int UnexpectedError = 50043;
constexpr int WinnerIs = 50044;
constexpr int PlayersPage = 50046;
constexpr int ChipsPage = 50047;
constexpr int OtherPage = 50048;
constexpr int AddNewWordOption = 50049;
constexpr int AddWordQuestion = 50050;
constexpr int Add = 50051;
constexpr int Edit = 50052;
constexpr int Delete = 50053;
constexpr int MyDictionary = 50054;
constexpr int InGeneralDictionary = 50055;
constexpr int AddWord = 50056;
constexpr int EditWord = 50057;
constexpr int WordTooSmall = 50058;
constexpr int GameWillBeFinished = 50059;
constexpr int Friendship = 50067;
constexpr int TableMissing = 50070;
constexpr int TableInstead = 50071;
constexpr int ChooseOtherSettings = 50072;
constexpr int GameNotRestored = 50073;
constexpr int BagLabel = 50074;
constexpr int DoubleLetterLabel = 50075;
constexpr int TripleLetterLabel = 50076;
constexpr int DoubleWordLabel = 50077;
constexpr int TripleWordLabel = 50078;
constexpr int ScoresheetTitle = 50079;
constexpr int ExchangedTiles = 50080;
constexpr int Passed = 50081;
constexpr int UnseenTiles = 50082;
constexpr int CantSaveFile = 50083;
constexpr int EditsKept = 50084;
constexpr int HelpMissing = 50085;
constexpr int Expert = 50086;
// What a screen reader is told about the game screen.
constexpr int SquareAt = 50100;
constexpr int DoubleLetterName = 50101;
constexpr int TripleLetterName = 50102;
constexpr int DoubleWordName = 50103;
constexpr int TripleWordName = 50104;
constexpr int StartSquareName = 50105;
constexpr int EmptySquare = 50106;
constexpr int JokerName = 50107;
constexpr int LaidThisTurn = 50108;
constexpr int RackName = 50109;
constexpr int ExchangeName = 50110;
constexpr int BoardName = 50111;
constexpr int DoneName = 50112;
constexpr int StatusName = 50113;
constexpr int CursorName = 50114;
constexpr int ToMove = 50115;
constexpr int PassQuestion = 50090;
constexpr int PassCaption = 50091;
constexpr int EndGameQuestion = 50092;
constexpr int NewGameCaption = 50093;
constexpr int MoveScoreLabel = 50094;
constexpr int NotAMoveYet = 50095;
// Take back: the scoresheet's mark, %1 the name and %2 the count, in the form the count asks
// for (exactly one; ending in 1 but 11; ending in 2 to 4 but 12 to 14; any other), and what a
// refused or failed take-back says.
constexpr int TookBackOne = 50120;
constexpr int TookBackEndsInOne = 50121;
constexpr int TookBackFew = 50122;
constexpr int TookBackMany = 50123;
constexpr int TakeBackCaption = 50124;
constexpr int TakeBackNoGame = 50125;
constexpr int TakeBackNoTurnYet = 50126;
constexpr int TakeBackGameOver = 50127;
constexpr int TakeBackComputersOnly = 50128;
constexpr int TakeBackNotYourTurn = 50129;
constexpr int TakeBackFailed = 50130;
// The hint list and the hints counted.
constexpr int HintTitle = 50140;
constexpr int HintThinking = 50141;
constexpr int HintNone = 50142;
constexpr int HintNotNow = 50143;
constexpr int HintExchange = 50144;
constexpr int HintMoveColumn = 50145;
constexpr int HintSquareColumn = 50146;
constexpr int HintPointsColumn = 50147;
constexpr int HintKeptColumn = 50148;
constexpr int HintsUsed = 50149;
constexpr int HintChoose = 50150;
// The review after a game.
constexpr int ReviewTitle = 50160;
constexpr int ReviewNote = 50161;
constexpr int ReviewWorking = 50162;
constexpr int ReviewPlayed = 50163;
constexpr int ReviewBest = 50164;
constexpr int ReviewMissed = 50165;
constexpr int ReviewNoMove = 50166;
constexpr int ReviewPointsMissed = 50167;
constexpr int ReviewBestPlayed = 50168;
constexpr int ReviewFailed = 50169;
constexpr int ReviewNoTurns = 50170;
// The settings sheet's dictionary page.
constexpr int AvoidOffensiveOption = 50300;
// The game's record file: a save that failed, a record that could not be set aside.
constexpr int RecordSavedNextTurn = 50350;
constexpr int FinishedRecordRemoved = 50351;
constexpr int FinishedRecordStays = 50352;
constexpr int RecordNotSetAside = 50353;
// The expert's tile values beside the dictionary: a file there that cannot be used.
constexpr int LeavesUnusable = 50354;
// The settings sheet's caption and the shipped boards' names.
constexpr int SheetCaption = 50200;
constexpr int ClassicBoard = 50201;
constexpr int DiamondBoard = 50202;
constexpr int GrandBoard = 50203;
constexpr int TwinBoard = 50204;

}  // namespace Tessarix::Text
