<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>Calibration</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Kommapunt</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Bar |</source>
        <translation>Vertikale streep |</translation>
    </message>
    <message>
        <source>Bytes as they are</source>
        <translation>Grepe soos hulle is</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
    <message>
        <source>One signed column</source>
        <translation>Een kolom met teken</translation>
    </message>
    <message>
        <source>Debit and credit columns</source>
        <translation>Debiet- en kredietkolomme</translation>
    </message>
    <message>
        <source>Amount and indicator</source>
        <translation>Bedrag en aanwyser</translation>
    </message>
    <message>
        <source>Regional</source>
        <translation>Streekinstelling</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Punt .</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Komma ,</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spasie</translation>
    </message>
    <message>
        <source>Apostrophe &apos;</source>
        <translation>Afkappingsteken &apos;</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skeier</translation>
    </message>
    <message>
        <source>Spreadsheet fields</source>
        <translation>Sigbladvelde</translation>
    </message>
    <message>
        <source>An empty field keeps its place and the quotes around a field go</source>
        <translation>&apos;n Leë veld behou sy plek en die aanhalingstekens om &apos;n veld val weg</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Enkodering</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Debit Column</source>
        <translation>Debietkolom</translation>
    </message>
    <message>
        <source>Credit Column</source>
        <translation>Kredietkolom</translation>
    </message>
    <message>
        <source>Indicator Column</source>
        <translation>Aanwyserkolom</translation>
    </message>
    <message>
        <source>Debit Text</source>
        <translation>Debietteks</translation>
    </message>
    <message>
        <source>The indicator&apos;s text for money paid out</source>
        <translation>Die aanwyser se teks vir geld wat uitbetaal is</translation>
    </message>
    <message>
        <source>Flip the sign</source>
        <translation>Keer die teken om</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Desimaalteken</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Duisendskeier</translation>
    </message>
    <message>
        <source>Currency and sign forms</source>
        <translation>Geldeenheid- en tekenvorme</translation>
    </message>
    <message>
        <source>A currency symbol or code, (45.30) and 45.30- as negatives, CR and DR</source>
        <translation>&apos;n Geldeenheidsimbool of -kode, (45.30) en 45.30- as negatiewe bedrae, CR en DR</translation>
    </message>
    <message>
        <source>Date Pattern</source>
        <translation>Datumpatroon</translation>
    </message>
    <message>
        <source>Empty: the digit positions of the boxes</source>
        <translation>Leeg: die syferposisies van die blokkies</translation>
    </message>
    <message>
        <source>To the end, less the closing rows</source>
        <translation>Tot aan die einde, sonder die slotrye</translation>
    </message>
    <message>
        <source>From Line Start to the last row of the file, leaving out the closing rows</source>
        <translation>Van die eerste lyn tot die laaste ry van die lêer, sonder die slotrye</translation>
    </message>
    <message>
        <source>Closing rows</source>
        <translation>Slotrye</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Start with FILE loaded as a custom statement, under the stored calibration.</source>
        <translation>Begin met LÊER gelaai as &apos;n eie staat, gelees met die gestoorde kalibrasie.</translation>
    </message>
    <message>
        <source>Lumvex++: personal cash-flow analysis of a month&apos;s bank statement.</source>
        <translation>Lumvex++: persoonlike kontantvloei-ontleding van &apos;n maand se bankstaat.</translation>
    </message>
    <message>
        <source>Start with this statement loaded: a .tvln file as a categorised statement, any other file as a Standard Bank statement.</source>
        <translation>Begin met hierdie staat gelaai: &apos;n .tvln-lêer as &apos;n gekategoriseerde staat, enige ander lêer as &apos;n Standard Bank-staat.</translation>
    </message>
    <message>
        <source>Give one statement file, or --custom FILE.</source>
        <translation>Gee een staatlêer, of --custom LÊER.</translation>
    </message>
    <message>
        <source>Try &apos;lumvex --help&apos; for more information.</source>
        <translation>Probeer &apos;lumvex --help&apos; vir meer inligting.</translation>
    </message>
    <message>
        <source>Use the settings file PATH, of any name, or the config.ini of the folder PATH, instead of the usual one; the learned categories live beside it.</source>
        <translation>Gebruik die instellingslêer PAD (met enige naam) of die config.ini in die gids PAD in plaas van die gewone een; die aangeleerde kategorieë lê langsaan.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lysindeks buite grense (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is nie &apos;n geldige heelgetal nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is nie &apos;n geldige desimale getal nie</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ongeldige datum</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan nie na %1 skryf nie</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>Kan nie %1 oopmaak nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid categorised statement file</source>
        <translation>&apos;%1&apos; is nie &apos;n geldige lêer van &apos;n gekategoriseerde staat nie</translation>
    </message>
    <message>
        <source>A setting may not hold a line break</source>
        <translation>&apos;n Instelling mag nie &apos;n reëlbreuk bevat nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings section name</source>
        <translation>&apos;%1&apos; is nie &apos;n geldige naam van &apos;n instellingsafdeling nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings key</source>
        <translation>&apos;%1&apos; is nie &apos;n geldige instellingsleutel nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as a statement</source>
        <translation>&apos;%1&apos; is te groot om as &apos;n staat gelees te word</translation>
    </message>
    <message>
        <source>A text of a statement line may not pass 4 GiB</source>
        <translation>&apos;n Teks van &apos;n staatlyn mag nie 4 GiB oorskry nie</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Kan nie %1 lees nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read whole, so it is not saved: its categorised file stays as it was</source>
        <translation>&apos;%1&apos; kon nie heeltemal gelees word nie en word dus nie gestoor nie: sy gekategoriseerde lêer bly soos dit was</translation>
    </message>
    <message>
        <source>Unreadable date &apos;%1&apos;: kept unless you change it</source>
        <translation>Onleesbare datum &apos;%1&apos;: dit bly tensy u dit verander</translation>
    </message>
    <message>
        <source>There is not enough memory to complete the command; nothing has been changed</source>
        <translation>Daar is nie genoeg geheue om die opdrag te voltooi nie; niks is verander nie</translation>
    </message>
    <message>
        <source>The currency may be at most %1 bytes long</source>
        <translation>Die geldeenheid mag hoogstens %1 grepe lank wees</translation>
    </message>
    <message>
        <source>A category name may be at most %1 bytes long</source>
        <translation>&apos;n Kategorienaam mag hoogstens %1 grepe lank wees</translation>
    </message>
    <message>
        <source>A description may be at most %1 bytes long</source>
        <translation>&apos;n Beskrywing mag hoogstens %1 grepe lank wees</translation>
    </message>
    <message>
        <source>No statement has been loaded</source>
        <translation>Geen staat is gelaai nie</translation>
    </message>
    <message>
        <source>Uncatogorised statement has been loaded</source>
        <translation>Ongekategoriseerde staat is gelaai</translation>
    </message>
    <message>
        <source>Binary statement has been loaded</source>
        <translation>Gekategoriseerde staat is gelaai</translation>
    </message>
    <message>
        <source>Binary statement was saved</source>
        <translation>Gekategoriseerde staat is gestoor</translation>
    </message>
    <message>
        <source>Statement has been cleared</source>
        <translation>Staat is leeggemaak</translation>
    </message>
    <message>
        <source>Line was removed</source>
        <translation>Lyn is verwyder</translation>
    </message>
    <message>
        <source>%1 lines were removed</source>
        <translation>%1 lyne is verwyder</translation>
    </message>
    <message>
        <source>No more undefined categories were found</source>
        <translation>Geen verdere ongedefinieerde kategorieë is gevind nie</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this line</source>
        <translation>Is u seker u wil hierdie lyn verwyder</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these %1 lines</source>
        <translation>Is u seker u wil hierdie %1 lyne verwyder</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this statement</source>
        <translation>Is u seker u wil hierdie staat leegmaak</translation>
    </message>
    <message>
        <source>Comment item</source>
        <translation>Lewer kommentaar op lyn</translation>
    </message>
    <message>
        <source>What comment would you like to add to this item?</source>
        <translation>Watter opmerking wil u by hierdie lyn voeg?</translation>
    </message>
    <message>
        <source>Save the categorised statement before closing?</source>
        <translation>Stoor die gekategoriseerde staat voor u toemaak?</translation>
    </message>
    <message>
        <source>Save the categorised statement before loading another?</source>
        <translation>Stoor die gekategoriseerde staat voor u &apos;n ander laai?</translation>
    </message>
    <message>
        <source>Save the categorised statement before clearing it?</source>
        <translation>Stoor die gekategoriseerde staat voor u dit leegmaak?</translation>
    </message>
    <message>
        <source>You renamed %1. Should the lines of the loaded statement follow the rename?</source>
        <translation>U het %1 hernoem. Moet die lyne van die gelaaide staat die nuwe naam volg?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; to &apos;%2&apos;</source>
        <translation>&apos;%1&apos; na &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Custom statement calibration set for the selected statement</source>
        <translation>Kalibrasie van die eie staat vir die gekose staat gestel</translation>
    </message>
    <message>
        <source>Custom statement calibration was cancelled by user</source>
        <translation>Kalibrasie van die eie staat is deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Categories were saved. New categories were loaded</source>
        <translation>Kategorieë is gestoor. Die nuwe kategorieë is gelaai</translation>
    </message>
    <message>
        <source>Category editing was cancelled by the user</source>
        <translation>Wysiging van kategorieë is deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Financial vehicles were saved</source>
        <translation>Beleggingsvoertuie is gestoor</translation>
    </message>
    <message>
        <source>Financial vehicle editing was cancelled by user</source>
        <translation>Wysiging van beleggingsvoertuie is deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Default currency has been updated</source>
        <translation>Verstekgeldeenheid is bygewerk</translation>
    </message>
    <message>
        <source>No change was made to the default currency</source>
        <translation>Die verstekgeldeenheid is nie verander nie</translation>
    </message>
    <message>
        <source>Adding cancelled by user</source>
        <translation>Byvoeging deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Editing cancelled by user</source>
        <translation>Wysiging deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Rules were saved</source>
        <translation>Reëls is gestoor</translation>
    </message>
    <message>
        <source>Rule editing was cancelled by the user</source>
        <translation>Wysiging van reëls is deur die gebruiker gekanselleer</translation>
    </message>
    <message>
        <source>Categorise</source>
        <translation>Kategoriseer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wysig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Maak leeg</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoem</translation>
    </message>
    <message>
        <source>Categorise undefined lines</source>
        <translation>Kategoriseer ongedefinieerde lyne</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 word gelaai</translation>
    </message>
    <message>
        <source>Reading the statement</source>
        <translation>Die staat word gelees</translation>
    </message>
    <message>
        <source>Grouping the lines by date and category</source>
        <translation>Die lyne word volgens datum en kategorie gegroepeer</translation>
    </message>
    <message>
        <source>Drawing the charts and writing the advice</source>
        <translation>Die grafieke en die advies word opgestel</translation>
    </message>
    <message>
        <source>Your advice has been saved to %1</source>
        <translation>U advies is in %1 gestoor</translation>
    </message>
    <message>
        <source>About Lumvex++</source>
        <translation>Oor Lumvex++</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Weergawe %1</translation>
    </message>
    <message>
        <source>Reads your bank statements, sorts your income and spending into categories, and advises you on your budget, your savings and your investments.</source>
        <translation>Lees u bankstate, sorteer u inkomste en uitgawes in kategorieë, en adviseer u oor u begroting, u spaargeld en u beleggings.</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Qt-weergawe %1</translation>
    </message>
    <message>
        <source>Settings: %1 (beside the program)</source>
        <translation>Instellings: %1 (langs die program)</translation>
    </message>
    <message>
        <source>Settings: %1 (in your configuration folder)</source>
        <translation>Instellings: %1 (in u konfigurasiegids)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestig</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Inligting</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarskuwing</translation>
    </message>
    <message>
        <source>Category Editor</source>
        <translation>Kategorieë wysig</translation>
    </message>
    <message>
        <source>Currency Selector</source>
        <translation>Geldeenheid kies</translation>
    </message>
    <message>
        <source>Financial Vehicles</source>
        <translation>Beleggingsvoertuie</translation>
    </message>
    <message>
        <source>Statement Item Editor</source>
        <translation>Staatlyn wysig</translation>
    </message>
    <message>
        <source>Custom Statement Configurator</source>
        <translation>Eie staat kalibreer</translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation>Kategoriseringsreëls</translation>
    </message>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation>Kategoriseer ongedefinieerde lyne</translation>
    </message>
    <message>
        <source>Load bank statement</source>
        <translation>Laai bankstaat</translation>
    </message>
    <message>
        <source>Load custom bank statement</source>
        <translation>Laai eie bankstaat</translation>
    </message>
    <message>
        <source>Load cash flow file</source>
        <translation>Laai kontantvloeilêer</translation>
    </message>
    <message>
        <source>Configure a custom statement</source>
        <translation>Kalibreer &apos;n eie staat</translation>
    </message>
    <message>
        <source>Save Advice</source>
        <translation>Stoor advies</translation>
    </message>
    <message>
        <source>Comma Seperated File (*.csv)</source>
        <translation>Kommageskeide lêer (*.csv)</translation>
    </message>
    <message>
        <source>Cash Flow File (*.tvln)</source>
        <translation>Kontantvloeilêer (*.tvln)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Tekslêer (*.txt)</translation>
    </message>
    <message>
        <source>(no profile)</source>
        <translation>(geen profiel)</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuwe profiel</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Hernoem profiel</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Stoor as profiel</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Naam van die profiel</translation>
    </message>
    <message>
        <source>The field separator must be one character</source>
        <translation>Die veldskeier moet een karakter wees</translation>
    </message>
    <message>
        <source>Delete the profile &apos;%1&apos;?</source>
        <translation>Skrap die profiel &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>%1. Store the calibration all the same?</source>
        <translation>%1. Stoor die kalibrasie tog?</translation>
    </message>
    <message>
        <source>Proposed: %1</source>
        <translation>Voorstel: %1</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 lyn</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lyne</translation>
    </message>
    <message>
        <source>The heading of this file matches the calibration profile &apos;%1&apos;. Read it with that profile?</source>
        <translation>Die opskrif van hierdie lêer pas by die kalibrasieprofiel &apos;%1&apos;. Lees dit met daardie profiel?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds two decimal separators</source>
        <translation>&apos;%1&apos; bevat twee desimaalskeiers</translation>
    </message>
    <message>
        <source>Both the debit &apos;%1&apos; and the credit &apos;%2&apos; are filled</source>
        <translation>Beide die debiet &apos;%1&apos; en die krediet &apos;%2&apos; is ingevul</translation>
    </message>
    <message>
        <source>The row has no column %1</source>
        <translation>Die ry het geen kolom %1 nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not fit the date pattern &apos;%2&apos;</source>
        <translation>&apos;%1&apos; pas nie by die datumpatroon &apos;%2&apos; nie</translation>
    </message>
    <message>
        <source>The bytes of this row are not valid %1</source>
        <translation>Die grepe van hierdie ry is nie geldige %1 nie</translation>
    </message>
    <message>
        <source>There is no calibration profile named &apos;%1&apos;</source>
        <translation>Daar is geen kalibrasieprofiel met die naam &apos;%1&apos; nie</translation>
    </message>
    <message>
        <source>A profile needs a name</source>
        <translation>&apos;n Profiel het &apos;n naam nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name a profile: a line break or &apos;]&apos; is not allowed</source>
        <translation>&apos;%1&apos; kan nie &apos;n profiel benoem nie: &apos;n reëlbreuk of &apos;]&apos; word nie toegelaat nie</translation>
    </message>
    <message>
        <source>There is already a profile named &apos;%1&apos;</source>
        <translation>Daar is reeds &apos;n profiel met die naam &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a whole number</source>
        <translation>&apos;%1&apos; in %2 is nie &apos;n heelgetal nie</translation>
    </message>
    <message>
        <source>A category needs a name</source>
        <translation>&apos;n Kategorie het &apos;n naam nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in the category list</source>
        <translation>&apos;%1&apos; is reeds in die kategorielys</translation>
    </message>
    <message>
        <source>A financial vehicle needs a name</source>
        <translation>&apos;n Beleggingsvoertuig het &apos;n naam nodig</translation>
    </message>
    <message>
        <source>The currency cannot be empty</source>
        <translation>Die geldeenheid mag nie leeg wees nie</translation>
    </message>
    <message>
        <source>Row %1 of &apos;%2&apos;: %3</source>
        <translation>Ry %1 van &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Record %1 of &apos;%2&apos;: %3</source>
        <translation>Rekord %1 van &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>A rule needs a text to match</source>
        <translation>&apos;n Reël het &apos;n soekteks nodig</translation>
    </message>
    <message>
        <source>A rule needs a category</source>
        <translation>&apos;n Reël het &apos;n kategorie nodig</translation>
    </message>
    <message>
        <source>The lowest amount of a rule is above its highest</source>
        <translation>Die laagste bedrag van &apos;n reël is bo sy hoogste</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1</source>
        <translation>Ongeldige gereelde uitdrukking: %1</translation>
    </message>
    <message>
        <source>Rule %1 was not loaded: %2</source>
        <translation>Reël %1 is nie gelaai nie: %2</translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; of the rules is not a field of a rule</source>
        <translation>Die inskrywing &apos;%1&apos; van die reëls is nie &apos;n veld van &apos;n reël nie</translation>
    </message>
    <message>
        <source>The learned categories in %1 could not be read; the file was set aside as %2 and learning starts afresh</source>
        <translation>Die aangeleerde kategorieë in %1 kon nie gelees word nie; die lêer is as %2 opsy gesit en die leer begin van voor af</translation>
    </message>
    <message>
        <source>The statement was saved, but the learned categories could not be written to %1</source>
        <translation>Die staat is gestoor, maar die aangeleerde kategorieë kon nie na %1 geskryf word nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program</source>
        <translation>&apos;%1&apos; word deur &apos;n ander program gehou</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (process %2)</source>
        <translation>&apos;%1&apos; word deur &apos;n ander program gehou (proses %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (%2, process %3)</source>
        <translation>&apos;%1&apos; word deur &apos;n ander program gehou (%2, proses %3)</translation>
    </message>
    <message>
        <source>%1; it has not been changed</source>
        <translation>%1; dit is nie verander nie</translation>
    </message>
    <message>
        <source>%1. Wait for it? No cancels the save</source>
        <translation>%1. Wag daarvoor? Nee kanselleer die stoor</translation>
    </message>
    <message>
        <source>Usage: lumvex-report [options] FILE</source>
        <translation>Gebruik: lumvex-report [opsies] LÊER</translation>
    </message>
    <message>
        <source>Try &apos;lumvex-report --help&apos; for more information.</source>
        <translation>Probeer &apos;lumvex-report --help&apos; vir meer inligting.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende opsie %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>opsie %1 neem geen waarde nie</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opsie %1 het &apos;n waarde nodig</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;</source>
        <translation>onbekende soort &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown part to show &apos;%1&apos;</source>
        <translation>onbekende deel om te wys &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (af, de or en)</source>
        <translation>onbekende taal &apos;%1&apos; (af, de of en)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date of the form YYYY-MM-DD</source>
        <translation>&apos;%1&apos; is geen datum van die vorm JJJJ-MM-DD nie</translation>
    </message>
    <message>
        <source>the decimal separator must be one character</source>
        <translation>die desimaalskeier moet een karakter wees</translation>
    </message>
    <message>
        <source>the date format must not be empty</source>
        <translation>die datumformaat mag nie leeg wees nie</translation>
    </message>
    <message>
        <source>--profile reads a custom statement; it does not go with another --kind</source>
        <translation>--profile lees &apos;n eie staat; dit gaan nie saam met &apos;n ander --kind nie</translation>
    </message>
    <message>
        <source>--show months needs --months FOLDER</source>
        <translation>--show months het --months GIDS nodig</translation>
    </message>
    <message>
        <source>no statement file given</source>
        <translation>geen staatlêer gegee nie</translation>
    </message>
    <message>
        <source>only one statement file may be given</source>
        <translation>slegs een staatlêer mag gegee word</translation>
    </message>
    <message>
        <source>Unable to write to standard output</source>
        <translation>Kan nie na standaarduitvoer skryf nie</translation>
    </message>
    <message>
        <source>1 line of this statement is also in &apos;%1&apos;</source>
        <translation>1 lyn van hierdie staat is ook in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 lines of this statement are also in &apos;%2&apos;</source>
        <translation>%1 lyne van hierdie staat is ook in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown date order &apos;%1&apos; (day-first or month-first)</source>
        <translation>onbekende datumvolgorde &apos;%1&apos; (day-first of month-first)</translation>
    </message>
    <message>
        <source>Open statement</source>
        <translation>Maak staat oop</translation>
    </message>
    <message>
        <source>Statements (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)</source>
        <translation>State (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)</translation>
    </message>
    <message>
        <source>Choose the account</source>
        <translation>Kies die rekening</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds the statements of several accounts: %2. Which one is to be read?</source>
        <translation>&apos;%1&apos; bevat die state van verskeie rekeninge: %2. Watter een moet gelees word?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not tell whether its dates are day/month or month/day. Are they day/month? (No: month/day)</source>
        <translation>&apos;%1&apos; wys nie of sy datums dag/maand of maand/dag is nie. Is hulle dag/maand? (Nee: maand/dag)</translation>
    </message>
    <message>
        <source>Row %1 (line %2) of &apos;%3&apos;: %4</source>
        <translation>Ry %1 (reël %2) van &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no Standard Bank statement lines; for another bank&apos;s layout use the custom statement configurator</source>
        <translation>&apos;%1&apos; bevat geen Standard Bank-staatlyne nie; kalibreer &apos;n eie staat vir &apos;n ander bank se uitleg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no statement lines under the calibration; set its rows in the custom statement configurator</source>
        <translation>&apos;%1&apos; bevat geen staatlyne onder die kalibrasie nie; stel sy rye in by die kalibrasie van die eie staat</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>1 row has no readable date and is dated 31/12/9999: row %1</source>
        <translation>1 ry het geen leesbare datum nie en is op 31/12/9999 gedateer: ry %1</translation>
    </message>
    <message>
        <source>%1 rows have no readable date and are dated 31/12/9999: rows %2</source>
        <translation>%1 rye het geen leesbare datum nie en is op 31/12/9999 gedateer: rye %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be one month, so it is left out of the months</source>
        <translation>&apos;%1&apos; is te groot om een maand te wees, dus word dit by die maande uitgelaat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; is nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as a settings file</source>
        <translation>&apos;%1&apos; is te groot om as &apos;n instellingslêer gelees te word</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as the window&apos;s state</source>
        <translation>&apos;%1&apos; is te groot om as die venster se toestand gelees te word</translation>
    </message>
    <message>
        <source>Invalid regular expression: the repetition %1 counts beyond %2</source>
        <translation>Ongeldige gereelde uitdrukking: die herhaling %1 tel verder as %2</translation>
    </message>
    <message>
        <source>Invalid regular expression: too complex (%1 steps compiled, at most %2)</source>
        <translation>Ongeldige gereelde uitdrukking: te ingewikkeld (%1 stappe saamgestel, hoogstens %2)</translation>
    </message>
    <message>
        <source>The learned categories could not be read, so they are neither used nor changed: %1</source>
        <translation>Die aangeleerde kategorieë kon nie gelees word nie, dus word hulle nie gebruik of verander nie: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read under the calibration: %2</source>
        <translation>&apos;%1&apos; kan nie met die kalibrasie gelees word nie: %2</translation>
    </message>
    <message>
        <source>%1 is %2, and rows count from 0</source>
        <translation>%1 is %2, en rye tel van 0 af</translation>
    </message>
    <message>
        <source>%1 is %2, and columns count from 0</source>
        <translation>%1 is %2, en kolomme tel van 0 af</translation>
    </message>
    <message>
        <source>line_start is %1, but the rows are 0 to %2</source>
        <translation>line_start is %1, maar die rye is 0 tot %2</translation>
    </message>
    <message>
        <source>closing_rows is %1, which leaves no row from line_start %2 on (the rows are 0 to %3)</source>
        <translation>closing_rows is %1, wat geen ry vanaf line_start %2 oorlaat nie (die rye is 0 tot %3)</translation>
    </message>
    <message>
        <source>Vehicle &apos;%1&apos;: &apos;%2&apos; in %3 is not a number</source>
        <translation>Beleggingsvoertuig &apos;%1&apos;: &apos;%2&apos; in %3 is nie &apos;n getal nie</translation>
    </message>
    <message>
        <source>the document holds no bank-to-customer statement (BkToCstmrStmt)</source>
        <translation>die dokument bevat geen bank-aan-kliënt-staat nie (BkToCstmrStmt)</translation>
    </message>
    <message>
        <source>the document&apos;s root is &lt;%1&gt;, not &lt;Document&gt;</source>
        <translation>die dokument se wortel is &lt;%1&gt;, nie &lt;Document&gt; nie</translation>
    </message>
    <message>
        <source>camt.%1 is not a statement this program reads (camt.053, versions 02 to 08)</source>
        <translation>camt.%1 is nie &apos;n staat wat hierdie program lees nie (camt.053, weergawes 02 tot 08)</translation>
    </message>
    <message>
        <source>the document names no ISO 20022 camt.053 namespace</source>
        <translation>die dokument noem geen ISO 20022 camt.053-naamruimte nie</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 is nie &apos;n bedrag nie</translation>
    </message>
    <message>
        <source>%1 is not a date (YYYY-MM-DD)</source>
        <translation>%1 is nie &apos;n datum nie (JJJJ-MM-DD)</translation>
    </message>
    <message>
        <source>%1 is neither CRDT nor DBIT</source>
        <translation>%1 is nóg CRDT nóg DBIT</translation>
    </message>
    <message>
        <source>the entry has no amount (Amt)</source>
        <translation>die inskrywing het geen bedrag nie (Amt)</translation>
    </message>
    <message>
        <source>the entry has no credit or debit indicator (CdtDbtInd)</source>
        <translation>die inskrywing het geen krediet- of debietaanwyser nie (CdtDbtInd)</translation>
    </message>
    <message>
        <source>the entry has no booking date (BookgDt)</source>
        <translation>die inskrywing het geen boekingsdatum nie (BookgDt)</translation>
    </message>
    <message>
        <source>a transaction of the batch has no amount</source>
        <translation>&apos;n transaksie van die bondel het geen bedrag nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds the statements of several accounts (%2): choose one</source>
        <translation>&apos;%1&apos; bevat die state van verskeie rekeninge (%2): kies een</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos;: %3</source>
        <translation>Reël %1 van &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos;, at %3: %4</source>
        <translation>Reël %1 van &apos;%2&apos;, by %3: %4</translation>
    </message>
    <message>
        <source>%1 is not an OFX date (YYYYMMDD)</source>
        <translation>%1 is nie &apos;n OFX-datum nie (JJJJMMDD)</translation>
    </message>
    <message>
        <source>%1 is not an OFX amount</source>
        <translation>%1 is nie &apos;n OFX-bedrag nie</translation>
    </message>
    <message>
        <source>the transaction has no date posted (DTPOSTED)</source>
        <translation>die transaksie het geen boekingsdatum nie (DTPOSTED)</translation>
    </message>
    <message>
        <source>the transaction has no amount (TRNAMT)</source>
        <translation>die transaksie het geen bedrag nie (TRNAMT)</translation>
    </message>
    <message>
        <source>text stands outside any element</source>
        <translation>teks staan buite enige element</translation>
    </message>
    <message>
        <source>the tag is not closed with &apos;&gt;&apos;</source>
        <translation>die etiket word nie met &apos;&gt;&apos; gesluit nie</translation>
    </message>
    <message>
        <source>an empty tag &apos;&lt;&gt;&apos;</source>
        <translation>&apos;n leë etiket &apos;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>the tag %1 holds blanks</source>
        <translation>die etiket %1 bevat spasies</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>die lêer eindig binne &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no open element</source>
        <translation>&lt;/%1&gt; sluit geen oop element nie</translation>
    </message>
    <message>
        <source>this is not an OFX file</source>
        <translation>dit is nie &apos;n OFX-lêer nie</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>die grepe is nie geldige UTF-8 nie</translation>
    </message>
    <message>
        <source>this is not a QIF file (it starts with no !Type line)</source>
        <translation>dit is nie &apos;n QIF-lêer nie (dit begin nie met &apos;n !Type-reël nie)</translation>
    </message>
    <message>
        <source>%1 is not a QIF date</source>
        <translation>%1 is nie &apos;n QIF-datum nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not tell whether its dates are day/month or month/day</source>
        <translation>&apos;%1&apos; sê nie of sy datums dag/maand of maand/dag is nie</translation>
    </message>
    <message>
        <source>the transaction has no date (D)</source>
        <translation>die transaksie het geen datum nie (D)</translation>
    </message>
    <message>
        <source>the transaction has no amount (T)</source>
        <translation>die transaksie het geen bedrag nie (T)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 is nie &apos;n datum nie</translation>
    </message>
    <message>
        <source>a document type declaration is not accepted</source>
        <translation>&apos;n dokumenttipe-verklaring word nie aanvaar nie</translation>
    </message>
    <message>
        <source>an entity declaration is not accepted</source>
        <translation>&apos;n entiteitsverklaring word nie aanvaar nie</translation>
    </message>
    <message>
        <source>the XML is not well-formed: %1</source>
        <translation>die XML is nie goed gevorm nie: %1</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eiendom</translation>
    </message>
    <message>
        <source>Equities</source>
        <translation>Aandele</translation>
    </message>
    <message>
        <source>Interest Bearing Account</source>
        <translation>Rentedraende rekening</translation>
    </message>
    <message>
        <source>unknown kind of match &apos;%1&apos;</source>
        <translation>onbekende soort passing &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown kind of line &apos;%1&apos;</source>
        <translation>onbekende soort lyn &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount</source>
        <translation>&apos;%1&apos; is nie &apos;n bedrag nie</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <translation>onbekende veld &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it has no kind of match</source>
        <translation>dit het geen soort passing nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the category list</source>
        <translation>&apos;%1&apos; is nie in die kategorielys nie</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>After excluding the following types of expenses: %1 you will have a monthly profit of %2.</source>
        <translation>Sonder die volgende soorte uitgawes: %1 sal u &apos;n maandelikse wins van %2 hê.</translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly profit of %1.</source>
        <translation>Sonder om enige soort uitgawes uit te sluit, sal u &apos;n maandelikse wins van %1 hê.</translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a profit of %1 and %2 after 12 months.</source>
        <translation>As u hierdie uitgawevlak die volgende 6 maande handhaaf, sal u &apos;n wins van %1 hê, en %2 na 12 maande.</translation>
    </message>
    <message>
        <source>You have not setup any investment accounts, it is advisable that you do so to maximise the growth of your profits</source>
        <translation>U het geen beleggingsrekeninge opgestel nie; dit is raadsaam om dit te doen om die groei van u wins te maksimeer</translation>
    </message>
    <message>
        <source>Invest your profit in the following financial vehicles: </source>
        <translation>Belê u wins in die volgende beleggingsvoertuie: </translation>
    </message>
    <message>
        <source>* %1: %2 (%3) with a return on investment of %4</source>
        <translation>* %1: %2 (%3) met &apos;n opbrengs op belegging van %4</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>You are over saving, check your investment accounts and reduce some contributions.</source>
        <translation>U spaar meer as u wins; gaan u beleggingsrekeninge na en verminder sommige bydraes.</translation>
    </message>
    <message>
        <source>You have not saved your entire profit. Your total return on investment is: %1</source>
        <translation>U het nie u hele wins gespaar nie. U totale opbrengs op belegging is: %1</translation>
    </message>
    <message>
        <source>Your total return on investment is: %1</source>
        <translation>U totale opbrengs op belegging is: %1</translation>
    </message>
    <message>
        <source>After excluding the following types of expenses: %1 you will still have a monthly loss of %2.</source>
        <translation>Sonder die volgende soorte uitgawes: %1 sal u steeds &apos;n maandelikse verlies van %2 hê.</translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly loss of %1.</source>
        <translation>Sonder om enige soort uitgawes uit te sluit, sal u &apos;n maandelikse verlies van %1 hê.</translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a loss of %1 and %2 after 12 months.</source>
        <translation>As u hierdie uitgawevlak die volgende 6 maande handhaaf, sal u &apos;n verlies van %1 hê, en %2 na 12 maande.</translation>
    </message>
    <message>
        <source>You are not breaking even on this salary, you should aim for at least a NETT salary of %1 per year</source>
        <translation>Met hierdie salaris kom u nie uit nie; u moet mik na &apos;n NETTO salaris van minstens %1 per jaar</translation>
    </message>
    <message>
        <source>Over %1 days, your rate of expense is %2 per day, meaning that over a period of 365 days, you could spend on average a total of %3. If this is all you spend every month, you will likely spend a total of %4 in 12 months with a rate of expense of approximately %5 per day or %6 per week</source>
        <translation>Oor %1 dae is u uitgawekoers %2 per dag, wat beteken dat u oor &apos;n tydperk van 365 dae gemiddeld &apos;n totaal van %3 kan spandeer. As dit al is wat u elke maand spandeer, sal u waarskynlik &apos;n totaal van %4 in 12 maande spandeer, met &apos;n uitgawekoers van ongeveer %5 per dag of %6 per week</translation>
    </message>
    <message>
        <source>All lines fall on one day, so no rate of expense per day can be given. If this is all you spend every month, you will likely spend a total of %1 in 12 months with a rate of expense of approximately %2 per day or %3 per week</source>
        <translation>Al die lyne val op een dag, dus kan geen uitgawekoers per dag gegee word nie. As dit al is wat u elke maand spandeer, sal u waarskynlik &apos;n totaal van %1 in 12 maande spandeer, met &apos;n uitgawekoers van ongeveer %2 per dag of %3 per week</translation>
    </message>
    <message>
        <source>Follow this budget to meet the projected targets. Budget: </source>
        <translation>Volg hierdie begroting om die geprojekteerde doelwitte te haal. Begroting: </translation>
    </message>
    <message>
        <source>* %1 for %2</source>
        <translation>* %1 vir %2</translation>
    </message>
    <message>
        <source>The total amount spent on this budget will be %1</source>
        <translation>Die totale bedrag wat met hierdie begroting spandeer word, sal %1 wees</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Maand %1</translation>
    </message>
    <message>
        <source>%1: %2 this month, %3% above your median month of %4 over the last %5 months</source>
        <translation>%1: %2 hierdie maand, %3% bo u mediaanmaand van %4 oor die laaste %5 maande</translation>
    </message>
    <message>
        <source>%1: %2 this month, %3% below your median month of %4 over the last %5 months</source>
        <translation>%1: %2 hierdie maand, %3% onder u mediaanmaand van %4 oor die laaste %5 maande</translation>
    </message>
    <message>
        <source>%1: %2 this month, none in your median month over the last %3 months</source>
        <translation>%1: %2 hierdie maand, niks in u mediaanmaand oor die laaste %3 maande nie</translation>
    </message>
    <message>
        <source>In a median month you keep %1: %2 in 12 months</source>
        <translation>In &apos;n mediaanmaand hou u %1 oor: %2 in 12 maande</translation>
    </message>
    <message>
        <source>In a median month you lose %1: %2 in 12 months</source>
        <translation>In &apos;n mediaanmaand verloor u %1: %2 in 12 maande</translation>
    </message>
    <message>
        <source>contains &apos;%1&apos;</source>
        <translation>bevat &apos;%1&apos;</translation>
    </message>
    <message>
        <source>starts with &apos;%1&apos;</source>
        <translation>begin met &apos;%1&apos;</translation>
    </message>
    <message>
        <source>whole word &apos;%1&apos;</source>
        <translation>hele woord &apos;%1&apos;</translation>
    </message>
    <message>
        <source>regex &apos;%1&apos;</source>
        <translation>gereelde uitdrukking &apos;%1&apos;</translation>
    </message>
    <message>
        <source>, income only</source>
        <translation>, slegs inkomste</translation>
    </message>
    <message>
        <source>, expense only</source>
        <translation>, slegs uitgawe</translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, %1 tot %2</translation>
    </message>
    <message>
        <source>, from %1</source>
        <translation>, vanaf %1</translation>
    </message>
    <message>
        <source>, up to %1</source>
        <translation>, tot %1</translation>
    </message>
    <message>
        <source>%1: 1 of 1 earlier line (%2)</source>
        <translation>%1: 1 van 1 vroeëre lyn (%2)</translation>
    </message>
    <message>
        <source>%1: recurs monthly, %2, since %3</source>
        <translation>%1: kom maandeliks terug, %2, sedert %3</translation>
    </message>
    <message>
        <source>%1 since %2: %3 of %4 latest line like &apos;%5&apos;</source>
        <translation>%1 sedert %2: %3 van %4 jongste lyn soos &apos;%5&apos;</translation>
    </message>
    <message>
        <source>%1 since %2: %3 of %4 latest lines like &apos;%5&apos;</source>
        <translation>%1 sedert %2: %3 van %4 jongste lyne soos &apos;%5&apos;</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier line like &apos;%4&apos; of %5–%6</source>
        <translation>%1: %2 van %3 vroeëre lyn soos &apos;%4&apos; van %5–%6</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier lines like &apos;%4&apos; of %5–%6</source>
        <translation>%1: %2 van %3 vroeëre lyne soos &apos;%4&apos; van %5–%6</translation>
    </message>
    <message>
        <source>Not proposed: earlier lines like &apos;%1&apos; have no &apos;%2&apos;</source>
        <translation>Nie voorgestel nie: vroeëre lyne soos &apos;%1&apos; het geen &apos;%2&apos; nie</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier line like &apos;%4&apos;</source>
        <translation>%1: %2 van %3 vroeëre lyn soos &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier lines like &apos;%4&apos;</source>
        <translation>%1: %2 van %3 vroeëre lyne soos &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Too little to go on: %1 earlier line like &apos;%2&apos;</source>
        <translation>Te min om op te gaan: %1 vroeëre lyn soos &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Too little to go on: %1 earlier lines like &apos;%2&apos;</source>
        <translation>Te min om op te gaan: %1 vroeëre lyne soos &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Divided: %1 of %2 earlier line like &apos;%3&apos; are %4</source>
        <translation>Verdeeld: %1 van %2 vroeëre lyn soos &apos;%3&apos; is %4</translation>
    </message>
    <message>
        <source>Divided: %1 of %2 earlier lines like &apos;%3&apos; are %4</source>
        <translation>Verdeeld: %1 van %2 vroeëre lyne soos &apos;%3&apos; is %4</translation>
    </message>
    <message>
        <source>Rule %1: %2</source>
        <translation>Reël %1: %2</translation>
    </message>
    <message>
        <source>No earlier line like it</source>
        <translation>Geen vroeëre lyn soos dié nie</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januarie</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februarie</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junie</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julie</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message>
        <source>%1: %2 earlier lines of %3 other merchants with &apos;%4&apos;</source>
        <translation>%1: %2 vroeëre lyne van %3 ander handelaars met &apos;%4&apos;</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_categorise_review</name>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation>Kategoriseer ongedefinieerde lyne</translation>
    </message>
    <message>
        <source>Check the proposals you accept and change any category; nothing changes until you click Apply</source>
        <translation>Merk die voorstelle wat u aanvaar en verander enige kategorie; niks verander voordat u op Pas toe klik nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Merk almal</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Merk geen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>1 undefined line</source>
        <translation>1 ongedefinieerde lyn</translation>
    </message>
    <message>
        <source>%1 undefined lines</source>
        <translation>%1 ongedefinieerde lyne</translation>
    </message>
    <message>
        <source>%1, %2 with a category, %3 to apply</source>
        <translation>%1, %2 met &apos;n kategorie, %3 om toe te pas</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_category_editor</name>
    <message>
        <source>Category Editor</source>
        <translation>Kategorieë wysig</translation>
    </message>
    <message>
        <source>Use this utility to define your categories relevant to your budget. Click the ok button to save </source>
        <translation>Stel hier die kategorieë van u begroting op. Klik OK om te stoor </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk by</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_currency_selector</name>
    <message>
        <source>Currency Selector</source>
        <translation>Geldeenheid kies</translation>
    </message>
    <message>
        <source>Use this screen to personalise your currency</source>
        <translation>Stel hier u geldeenheid in</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Geldeenheid</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_custom_statement_configurator</name>
    <message>
        <source>Other</source>
        <translation>Ander</translation>
    </message>
    <message>
        <source>Custom Statement Calibration</source>
        <translation>Kalibrasie van eie state</translation>
    </message>
    <message>
        <source>Use this utility to calibrate the reading and interpretation of your bank statement</source>
        <translation>Stel hier in hoe u bankstaat gelees en vertolk word</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Lêernaam</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Blaai...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Wys</translation>
    </message>
    <message>
        <source> Profiles </source>
        <translation> Profiele </translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuut...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Hernoem...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Stoor as...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Eerste lyn</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Laaste lyn</translation>
    </message>
    <message>
        <source>Date Column</source>
        <translation>Datumkolom</translation>
    </message>
    <message>
        <source>Amount Column</source>
        <translation>Bedragkolom</translation>
    </message>
    <message>
        <source>Year Start Index</source>
        <translation>Jaar vanaf posisie</translation>
    </message>
    <message>
        <source>Year End Index</source>
        <translation>Jaar tot posisie</translation>
    </message>
    <message>
        <source>Month Start Index</source>
        <translation>Maand vanaf posisie</translation>
    </message>
    <message>
        <source>Month End Index</source>
        <translation>Maand tot posisie</translation>
    </message>
    <message>
        <source>Day Start Index</source>
        <translation>Dag vanaf posisie</translation>
    </message>
    <message>
        <source>Day End Index</source>
        <translation>Dag tot posisie</translation>
    </message>
    <message>
        <source>Description Columns</source>
        <translation>Beskrywingskolomme</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source> Samples </source>
        <translation> Voorbeelde </translation>
    </message>
    <message>
        <source>Amount Sample</source>
        <translation>Voorbeeld bedrag</translation>
    </message>
    <message>
        <source>Date Sample</source>
        <translation>Voorbeeld datum</translation>
    </message>
    <message>
        <source>Year Sample</source>
        <translation>Voorbeeld jaar</translation>
    </message>
    <message>
        <source>Month Sample</source>
        <translation>Voorbeeld maand</translation>
    </message>
    <message>
        <source>Day Sample</source>
        <translation>Voorbeeld dag</translation>
    </message>
    <message>
        <source>Description Sample</source>
        <translation>Voorbeeld beskrywing</translation>
    </message>
    <message>
        <source>Comma Seperated Values (*.csv)</source>
        <translation>Kommageskeide waardes (*.csv)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lees</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Bedrae</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ry</translation>
    </message>
    <message>
        <source>Rows count the file&apos;s non-empty lines from 1, as messages do</source>
        <translation>Rye tel die lêer se nie-leë reëls vanaf 1, soos die boodskappe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorskou</translation>
    </message>
    <message>
        <source>No date could be read from this row, so it is dated 31/12/9999</source>
        <translation>Geen datum kon uit hierdie ry gelees word nie, dus is dit op 31/12/9999 gedateer</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_financial_vehicles</name>
    <message>
        <source>Financial Investments</source>
        <translation>Finansiële beleggings</translation>
    </message>
    <message>
        <source>Define and keep track of your financial vehicles here</source>
        <translation>Stel u beleggingsvoertuie hier op en hou hulle dop</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Original Cost</source>
        <translation>Oorspronklike koste</translation>
    </message>
    <message>
        <source>Current Value/Price</source>
        <translation>Huidige waarde/prys</translation>
    </message>
    <message>
        <source>Original Purchase Date</source>
        <translation>Aankoopdatum</translation>
    </message>
    <message>
        <source>Monthly Contribution (%)</source>
        <translation>Maandelikse bydrae (%)</translation>
    </message>
    <message>
        <source> Specific To Share Vehicles </source>
        <translation> Net vir aandele </translation>
    </message>
    <message>
        <source>Dividends p/a</source>
        <translation>Dividende p.j.</translation>
    </message>
    <message>
        <source>No. Units</source>
        <translation>Aantal eenhede</translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation>Dividendopbrengs</translation>
    </message>
    <message>
        <source> Specific To Interest Bearing Accounts</source>
        <translation> Net vir rentedraende rekeninge</translation>
    </message>
    <message>
        <source>Monthly Interest</source>
        <translation>Maandelikse rente</translation>
    </message>
    <message>
        <source>Defined Financial Vehicles</source>
        <translation>Opgestelde beleggingsvoertuie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk by</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_item_editor</name>
    <message>
        <source>Item Editor</source>
        <translation>Lyn wysig</translation>
    </message>
    <message>
        <source>Edit your statement directly or create a new statement line to create a custom expenditure list</source>
        <translation>Wysig u staat direk of skep nuwe lyne vir &apos;n eie uitgawelys</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_main</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ontdoen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Herdoen: %1</translation>
    </message>
    <message>
        <source>No statement loaded</source>
        <translation>Geen staat gelaai nie</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 lyn</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lyne</translation>
    </message>
    <message>
        <source>Selected: %1 %2 in %3</source>
        <translation>Gekies: %1 %2 in %3</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ongestoorde veranderinge</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (eie)</translation>
    </message>
    <message>
        <source>Recent statements</source>
        <translation>Onlangse state</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Maak lys leeg</translation>
    </message>
    <message>
        <source>My Statement</source>
        <translation>My staat</translation>
    </message>
    <message>
        <source>Right click on a statement line to categorise that item or attach a comment</source>
        <translation>Regskliek op &apos;n lyn om dit te kategoriseer of &apos;n opmerking by te voeg</translation>
    </message>
    <message>
        <source>Categorise undefined lines...</source>
        <translation>Kategoriseer ongedefinieerde lyne...</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Raadgewer</translation>
    </message>
    <message>
        <source>This window provides you with advice regarding the improvement of your cash flow</source>
        <translation>Hier kry u advies oor hoe om u kontantvloei te verbeter</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Stoor...</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Grafieke</translation>
    </message>
    <message>
        <source>Right click on the projection chart to exclude certain expenses</source>
        <translation>Regskliek op die projeksie om uitgawes uit te sluit</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Projeksies</translation>
    </message>
    <message>
        <source>My Budget</source>
        <translation>My begroting</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorieë</translation>
    </message>
    <message>
        <source>Income/Expense</source>
        <translation>Inkomste/uitgawe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Lêer</translation>
    </message>
    <message>
        <source>Comma Seperated Statements</source>
        <translation>Kommageskeide state</translation>
    </message>
    <message>
        <source>Load Standard Bank statement...</source>
        <translation>Laai Standard Bank-staat...</translation>
    </message>
    <message>
        <source>Load custom statement...</source>
        <translation>Laai eie staat...</translation>
    </message>
    <message>
        <source>Custom statement configurator...</source>
        <translation>Kalibreer eie staat...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeure</translation>
    </message>
    <message>
        <source>Category editor...</source>
        <translation>Wysig kategorieë...</translation>
    </message>
    <message>
        <source>Currency selector....</source>
        <translation>Kies geldeenheid...</translation>
    </message>
    <message>
        <source>Financial vehicles...</source>
        <translation>Beleggingsvoertuie...</translation>
    </message>
    <message>
        <source>Categorising rules...</source>
        <translation>Kategoriseringsreëls...</translation>
    </message>
    <message>
        <source>Save as categorised...</source>
        <translation>Stoor as gekategoriseer...</translation>
    </message>
    <message>
        <source>Load categorised statement...</source>
        <translation>Laai gekategoriseerde staat...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Oor...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Verlaat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wysig</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Opmerking...</translation>
    </message>
    <message>
        <source>Make a rule from this line...</source>
        <translation>Maak &apos;n reël van hierdie lyn...</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Voeg by...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Wysig...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Maak leeg</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Sluit uit</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (voorgestel)</translation>
    </message>
    <message>
        <source>Find lines by description, comment or category (/ or Ctrl+K)</source>
        <translation>Soek lyne volgens beskrywing, opmerking of kategorie (/ of Ctrl+K)</translation>
    </message>
    <message>
        <source>%1 found, total %2 %3</source>
        <translation>%1 gevind, totaal %2 %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Stelseltaal</translation>
    </message>
    <message>
        <source>The language changes when Lumvex++ starts again.</source>
        <translation>Die taal verander wanneer Lumvex++ weer begin.</translation>
    </message>
    <message>
        <source>Reading months: %1 of %2 files</source>
        <translation>Maande word gelees: %1 van %2 lêers</translation>
    </message>
    <message>
        <source>Months...</source>
        <translation>Maande...</translation>
    </message>
    <message>
        <source>Months folder...</source>
        <translation>Gids van die maande...</translation>
    </message>
    <message>
        <source>1 file of the months left out</source>
        <translation>1 lêer van die maande uitgelaat</translation>
    </message>
    <message>
        <source>%1 files of the months left out</source>
        <translation>%1 lêers van die maande uitgelaat</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Uitgelaat: %1</translation>
    </message>
    <message>
        <source>There are no months to show: load a statement, or choose the folder of your saved months with Preferences, Months folder...</source>
        <translation>Daar is geen maande om te wys nie: laai &apos;n staat, of kies die gids van u gestoorde maande onder Voorkeure, Gids van die maande...</translation>
    </message>
    <message>
        <source>Months folder</source>
        <translation>Gids van die maande</translation>
    </message>
    <message>
        <source>Open statement...</source>
        <translation>Maak staat oop...</translation>
    </message>
    <message>
        <source>Select next undefined</source>
        <comment>header link</comment>
        <translation>Volgende ongedefinieerde</translation>
    </message>
    <message>
        <source>Categorise undefined lines...</source>
        <comment>header link</comment>
        <translation>Kategoriseer ongedefinieerdes...</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_months</name>
    <message>
        <source>Months</source>
        <translation>Maande</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Van</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Tot</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation>Kopieer as &amp;teks</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Kopieer as &amp;CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Months of %1</source>
        <translation>Maande van %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Uitgelaat: %1</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verskil</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Persent</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Inkomste</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Uitgawe</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>The month compared with the others</source>
        <translation>Die maand vergeleke met die ander</translation>
    </message>
    <message>
        <source>%1: spent by month, median %2</source>
        <translation>%1: spandeer per maand, mediaan %2</translation>
    </message>
    <message>
        <source>%1 by month, median %2</source>
        <translation>%1 per maand, mediaan %2</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_rules_editor</name>
    <message>
        <source>contains</source>
        <translation>bevat</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>begin met</translation>
    </message>
    <message>
        <source>whole word</source>
        <translation>hele woord</translation>
    </message>
    <message>
        <source>regular expression</source>
        <translation>gereelde uitdrukking</translation>
    </message>
    <message>
        <source>income and expense</source>
        <translation>inkomste en uitgawe</translation>
    </message>
    <message>
        <source>income only</source>
        <translation>slegs inkomste</translation>
    </message>
    <message>
        <source>expense only</source>
        <translation>slegs uitgawe</translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation>Kategoriseringsreëls</translation>
    </message>
    <message>
        <source>The first rule that matches a line proposes its category. Click the ok button to save</source>
        <translation>Die eerste reël wat by &apos;n lyn pas, stel sy kategorie voor. Klik OK om te stoor</translation>
    </message>
    <message>
        <source>any</source>
        <translation>enige</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beskrywing</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Lyne</translation>
    </message>
    <message>
        <source>Amount &amp;from</source>
        <translation>Bedrag &amp;van</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;tot</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk by</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Af</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount of money</source>
        <translation>&apos;%1&apos; is nie &apos;n geldbedrag nie</translation>
    </message>
    <message>
        <source>Matches 1 line of the statement</source>
        <translation>Pas by 1 lyn van die staat</translation>
    </message>
    <message>
        <source>Matches %1 lines of the statement</source>
        <translation>Pas by %1 lyne van die staat</translation>
    </message>
    <message>
        <source>; 1 is taken by an earlier rule</source>
        <translation>; 1 word deur &apos;n vroeëre reël geneem</translation>
    </message>
    <message>
        <source>; %1 are taken by earlier rules</source>
        <translation>; %1 word deur vroeëre reëls geneem</translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation> (die eerste %1 word gelys)</translation>
    </message>
    <message>
        <source>Matching the lines of the statement...</source>
        <translation>Die lyne van die staat word gepas...</translation>
    </message>
    <message>
        <source>   (not in the category list)</source>
        <translation>   (nie in die kategorielys nie)</translation>
    </message>
    <message>
        <source>   (this rule)</source>
        <translation>   (hierdie reël)</translation>
    </message>
    <message>
        <source>   (rule %1: %2)</source>
        <translation>   (reël %1: %2)</translation>
    </message>
    <message>
        <source>; it needs a category before it is added</source>
        <translation>; dit het &apos;n kategorie nodig voordat dit bygevoeg word</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::statement_tree_model</name>
    <message>
        <source>&lt;p&gt;&lt;i&gt;A saved month holds this line too: it counts once among the months.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;&apos;n Gestoorde maand bevat ook hierdie lyn: dit tel een keer onder die maande.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
</TS>
