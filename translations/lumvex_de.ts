<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calibration</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Bar |</source>
        <translation>Senkrechter Strich |</translation>
    </message>
    <message>
        <source>Bytes as they are</source>
        <translation>Bytes unverändert</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>One signed column</source>
        <translation>Eine Spalte mit Vorzeichen</translation>
    </message>
    <message>
        <source>Debit and credit columns</source>
        <translation>Soll- und Haben-Spalte</translation>
    </message>
    <message>
        <source>Amount and indicator</source>
        <translation>Betrag und Kennzeichen</translation>
    </message>
    <message>
        <source>Regional</source>
        <translation>Regionale Einstellung</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Punkt .</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Komma ,</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Apostrophe &apos;</source>
        <translation>Apostroph &apos;</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Spreadsheet fields</source>
        <translation>Tabellenfelder</translation>
    </message>
    <message>
        <source>An empty field keeps its place and the quotes around a field go</source>
        <translation>Ein leeres Feld behält seinen Platz, und die Anführungszeichen um ein Feld entfallen</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Debit Column</source>
        <translation>Soll-Spalte</translation>
    </message>
    <message>
        <source>Credit Column</source>
        <translation>Haben-Spalte</translation>
    </message>
    <message>
        <source>Indicator Column</source>
        <translation>Kennzeichenspalte</translation>
    </message>
    <message>
        <source>Debit Text</source>
        <translation>Soll-Text</translation>
    </message>
    <message>
        <source>The indicator&apos;s text for money paid out</source>
        <translation>Der Text des Kennzeichens für ausgezahltes Geld</translation>
    </message>
    <message>
        <source>Flip the sign</source>
        <translation>Vorzeichen umkehren</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Currency and sign forms</source>
        <translation>Währung und Vorzeichenformen</translation>
    </message>
    <message>
        <source>A currency symbol or code, (45.30) and 45.30- as negatives, CR and DR</source>
        <translation>Ein Währungssymbol oder -code, (45.30) und 45.30- als negative Beträge, CR und DR</translation>
    </message>
    <message>
        <source>Date Pattern</source>
        <translation>Datumsmuster</translation>
    </message>
    <message>
        <source>Empty: the digit positions of the boxes</source>
        <translation>Leer: die Ziffernstellen aus den Feldern</translation>
    </message>
    <message>
        <source>To the end, less the closing rows</source>
        <translation>Bis zum Ende, ohne die Schlusszeilen</translation>
    </message>
    <message>
        <source>From Line Start to the last row of the file, leaving out the closing rows</source>
        <translation>Von der ersten Zeile bis zur letzten Zeile der Datei, ohne die Schlusszeilen</translation>
    </message>
    <message>
        <source>Closing rows</source>
        <translation>Schlusszeilen</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Start with FILE loaded as a custom statement, under the stored calibration.</source>
        <translation>Mit DATEI als eigenem Kontoauszug starten, gelesen mit der gespeicherten Kalibrierung.</translation>
    </message>
    <message>
        <source>Lumvex++: personal cash-flow analysis of a month&apos;s bank statement.</source>
        <translation>Lumvex++: persönliche Cashflow-Analyse des Kontoauszugs eines Monats.</translation>
    </message>
    <message>
        <source>Start with this statement loaded: a .tvln file as a categorised statement, any other file as a Standard Bank statement.</source>
        <translation>Mit diesem Kontoauszug starten: eine .tvln-Datei als kategorisierter Kontoauszug, jede andere Datei als Standard-Bank-Kontoauszug.</translation>
    </message>
    <message>
        <source>Give one statement file, or --custom FILE.</source>
        <translation>Geben Sie eine Kontoauszugsdatei an oder --custom DATEI.</translation>
    </message>
    <message>
        <source>Try &apos;lumvex --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „lumvex --help“.</translation>
    </message>
    <message>
        <source>Use the settings file PATH, of any name, or the config.ini of the folder PATH, instead of the usual one; the learned categories live beside it.</source>
        <translation>Die Einstellungsdatei PFAD (beliebigen Namens) oder die config.ini im Ordner PFAD statt der üblichen verwenden; die gelernten Kategorien liegen daneben.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Listenindex außerhalb des Bereichs (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid categorised statement file</source>
        <translation>„%1“ ist keine gültige Datei eines kategorisierten Kontoauszugs</translation>
    </message>
    <message>
        <source>A setting may not hold a line break</source>
        <translation>Eine Einstellung darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings section name</source>
        <translation>„%1“ ist kein gültiger Name eines Einstellungsabschnitts</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings key</source>
        <translation>„%1“ ist kein gültiger Einstellungsschlüssel</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as a statement</source>
        <translation>„%1“ ist zu groß, um als Kontoauszug gelesen zu werden</translation>
    </message>
    <message>
        <source>A text of a statement line may not pass 4 GiB</source>
        <translation>Ein Text einer Kontoauszugszeile darf 4 GiB nicht überschreiten</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read whole, so it is not saved: its categorised file stays as it was</source>
        <translation>„%1“ konnte nicht vollständig gelesen werden und wird daher nicht gespeichert: seine kategorisierte Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Unreadable date &apos;%1&apos;: kept unless you change it</source>
        <translation>Unlesbares Datum „%1“: bleibt erhalten, solange Sie es nicht ändern</translation>
    </message>
    <message>
        <source>There is not enough memory to complete the command; nothing has been changed</source>
        <translation>Der Speicher reicht nicht aus, um den Befehl auszuführen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>The currency may be at most %1 bytes long</source>
        <translation>Die Währung darf höchstens %1 Bytes lang sein</translation>
    </message>
    <message>
        <source>A category name may be at most %1 bytes long</source>
        <translation>Ein Kategoriename darf höchstens %1 Bytes lang sein</translation>
    </message>
    <message>
        <source>A description may be at most %1 bytes long</source>
        <translation>Eine Beschreibung darf höchstens %1 Bytes lang sein</translation>
    </message>
    <message>
        <source>No statement has been loaded</source>
        <translation>Es ist kein Kontoauszug geladen</translation>
    </message>
    <message>
        <source>Uncatogorised statement has been loaded</source>
        <translation>Nicht kategorisierter Kontoauszug wurde geladen</translation>
    </message>
    <message>
        <source>Binary statement has been loaded</source>
        <translation>Kategorisierter Kontoauszug wurde geladen</translation>
    </message>
    <message>
        <source>Binary statement was saved</source>
        <translation>Kategorisierter Kontoauszug wurde gespeichert</translation>
    </message>
    <message>
        <source>Statement has been cleared</source>
        <translation>Kontoauszug wurde geleert</translation>
    </message>
    <message>
        <source>Line was removed</source>
        <translation>Zeile wurde entfernt</translation>
    </message>
    <message>
        <source>%1 lines were removed</source>
        <translation>%1 Zeilen wurden entfernt</translation>
    </message>
    <message>
        <source>No more undefined categories were found</source>
        <translation>Keine weiteren undefinierten Kategorien gefunden</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this line</source>
        <translation>Möchten Sie diese Zeile wirklich entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these %1 lines</source>
        <translation>Möchten Sie diese %1 Zeilen wirklich entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this statement</source>
        <translation>Möchten Sie diesen Kontoauszug wirklich leeren</translation>
    </message>
    <message>
        <source>Comment item</source>
        <translation>Zeile kommentieren</translation>
    </message>
    <message>
        <source>What comment would you like to add to this item?</source>
        <translation>Welchen Kommentar möchten Sie dieser Zeile hinzufügen?</translation>
    </message>
    <message>
        <source>Save the categorised statement before closing?</source>
        <translation>Den kategorisierten Kontoauszug vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the categorised statement before loading another?</source>
        <translation>Den kategorisierten Kontoauszug speichern, bevor ein anderer geladen wird?</translation>
    </message>
    <message>
        <source>Save the categorised statement before clearing it?</source>
        <translation>Den kategorisierten Kontoauszug vor dem Leeren speichern?</translation>
    </message>
    <message>
        <source>You renamed %1. Should the lines of the loaded statement follow the rename?</source>
        <translation>Sie haben %1 umbenannt. Sollen die Zeilen des geladenen Kontoauszugs der Umbenennung folgen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; to &apos;%2&apos;</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <source>Custom statement calibration set for the selected statement</source>
        <translation>Kalibrierung des eigenen Kontoauszugs für den gewählten Kontoauszug festgelegt</translation>
    </message>
    <message>
        <source>Custom statement calibration was cancelled by user</source>
        <translation>Kalibrierung des eigenen Kontoauszugs wurde vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Categories were saved. New categories were loaded</source>
        <translation>Kategorien wurden gespeichert. Die neuen Kategorien wurden geladen</translation>
    </message>
    <message>
        <source>Category editing was cancelled by the user</source>
        <translation>Bearbeiten der Kategorien wurde vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Financial vehicles were saved</source>
        <translation>Geldanlagen wurden gespeichert</translation>
    </message>
    <message>
        <source>Financial vehicle editing was cancelled by user</source>
        <translation>Bearbeiten der Geldanlagen wurde vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Default currency has been updated</source>
        <translation>Standardwährung wurde aktualisiert</translation>
    </message>
    <message>
        <source>No change was made to the default currency</source>
        <translation>Die Standardwährung wurde nicht geändert</translation>
    </message>
    <message>
        <source>Adding cancelled by user</source>
        <translation>Hinzufügen vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Editing cancelled by user</source>
        <translation>Bearbeiten vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Rules were saved</source>
        <translation>Regeln wurden gespeichert</translation>
    </message>
    <message>
        <source>Rule editing was cancelled by the user</source>
        <translation>Bearbeiten der Regeln wurde vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Categorise</source>
        <translation>Kategorisieren</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Categorise undefined lines</source>
        <translation>Undefinierte Zeilen kategorisieren</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>Reading the statement</source>
        <translation>Kontoauszug wird gelesen</translation>
    </message>
    <message>
        <source>Grouping the lines by date and category</source>
        <translation>Zeilen werden nach Datum und Kategorie gruppiert</translation>
    </message>
    <message>
        <source>Drawing the charts and writing the advice</source>
        <translation>Diagramme und Empfehlungen werden erstellt</translation>
    </message>
    <message>
        <source>Your advice has been saved to %1</source>
        <translation>Ihre Empfehlungen wurden in %1 gespeichert</translation>
    </message>
    <message>
        <source>About Lumvex++</source>
        <translation>Über Lumvex++</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Reads your bank statements, sorts your income and spending into categories, and advises you on your budget, your savings and your investments.</source>
        <translation>Liest Ihre Kontoauszüge, ordnet Ihre Einnahmen und Ausgaben in Kategorien und berät Sie zu Budget, Ersparnissen und Geldanlagen.</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Qt-Version %1</translation>
    </message>
    <message>
        <source>Settings: %1 (beside the program)</source>
        <translation>Einstellungen: %1 (neben dem Programm)</translation>
    </message>
    <message>
        <source>Settings: %1 (in your configuration folder)</source>
        <translation>Einstellungen: %1 (in Ihrem Konfigurationsordner)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Category Editor</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>Currency Selector</source>
        <translation>Währung wählen</translation>
    </message>
    <message>
        <source>Financial Vehicles</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Statement Item Editor</source>
        <translation>Kontoauszugszeile bearbeiten</translation>
    </message>
    <message>
        <source>Custom Statement Configurator</source>
        <translation>Eigenen Kontoauszug kalibrieren</translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation>Kategorisierungsregeln</translation>
    </message>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation>Undefinierte Zeilen kategorisieren</translation>
    </message>
    <message>
        <source>Load bank statement</source>
        <translation>Kontoauszug laden</translation>
    </message>
    <message>
        <source>Load custom bank statement</source>
        <translation>Eigenen Kontoauszug laden</translation>
    </message>
    <message>
        <source>Load cash flow file</source>
        <translation>Cashflow-Datei laden</translation>
    </message>
    <message>
        <source>Configure a custom statement</source>
        <translation>Eigenen Kontoauszug kalibrieren</translation>
    </message>
    <message>
        <source>Save Advice</source>
        <translation>Empfehlungen speichern</translation>
    </message>
    <message>
        <source>Comma Seperated File (*.csv)</source>
        <translation>Kommagetrennte Datei (*.csv)</translation>
    </message>
    <message>
        <source>Cash Flow File (*.tvln)</source>
        <translation>Cashflow-Datei (*.tvln)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>(no profile)</source>
        <translation>(kein Profil)</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Als Profil speichern</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name des Profils</translation>
    </message>
    <message>
        <source>The field separator must be one character</source>
        <translation>Das Feldtrennzeichen muss ein einzelnes Zeichen sein</translation>
    </message>
    <message>
        <source>Delete the profile &apos;%1&apos;?</source>
        <translation>Das Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>%1. Store the calibration all the same?</source>
        <translation>%1. Die Kalibrierung trotzdem speichern?</translation>
    </message>
    <message>
        <source>Proposed: %1</source>
        <translation>Vorschlag: %1</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>The heading of this file matches the calibration profile &apos;%1&apos;. Read it with that profile?</source>
        <translation>Die Kopfzeile dieser Datei passt zum Kalibrierungsprofil „%1“. Mit diesem Profil lesen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds two decimal separators</source>
        <translation>„%1“ enthält zwei Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Both the debit &apos;%1&apos; and the credit &apos;%2&apos; are filled</source>
        <translation>Sowohl die Lastschrift „%1“ als auch die Gutschrift „%2“ sind ausgefüllt</translation>
    </message>
    <message>
        <source>The row has no column %1</source>
        <translation>Die Zeile hat keine Spalte %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not fit the date pattern &apos;%2&apos;</source>
        <translation>„%1“ passt nicht zum Datumsmuster „%2“</translation>
    </message>
    <message>
        <source>The bytes of this row are not valid %1</source>
        <translation>Die Bytes dieser Zeile sind kein gültiges %1</translation>
    </message>
    <message>
        <source>There is no calibration profile named &apos;%1&apos;</source>
        <translation>Es gibt kein Kalibrierungsprofil namens „%1“</translation>
    </message>
    <message>
        <source>A profile needs a name</source>
        <translation>Ein Profil braucht einen Namen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name a profile: a line break or &apos;]&apos; is not allowed</source>
        <translation>„%1“ kann kein Profil benennen: Zeilenumbruch und „]“ sind nicht erlaubt</translation>
    </message>
    <message>
        <source>There is already a profile named &apos;%1&apos;</source>
        <translation>Es gibt bereits ein Profil namens „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a whole number</source>
        <translation>„%1“ in %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>A category needs a name</source>
        <translation>Eine Kategorie braucht einen Namen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in the category list</source>
        <translation>„%1“ steht bereits in der Kategorienliste</translation>
    </message>
    <message>
        <source>A financial vehicle needs a name</source>
        <translation>Eine Geldanlage braucht einen Namen</translation>
    </message>
    <message>
        <source>The currency cannot be empty</source>
        <translation>Die Währung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Row %1 of &apos;%2&apos;: %3</source>
        <translation>Zeile %1 von „%2“: %3</translation>
    </message>
    <message>
        <source>Record %1 of &apos;%2&apos;: %3</source>
        <translation>Datensatz %1 von „%2“: %3</translation>
    </message>
    <message>
        <source>A rule needs a text to match</source>
        <translation>Eine Regel braucht einen Suchtext</translation>
    </message>
    <message>
        <source>A rule needs a category</source>
        <translation>Eine Regel braucht eine Kategorie</translation>
    </message>
    <message>
        <source>The lowest amount of a rule is above its highest</source>
        <translation>Der kleinste Betrag einer Regel liegt über ihrem größten</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1</source>
        <translation>Ungültiger regulärer Ausdruck: %1</translation>
    </message>
    <message>
        <source>Rule %1 was not loaded: %2</source>
        <translation>Regel %1 wurde nicht geladen: %2</translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; of the rules is not a field of a rule</source>
        <translation>Der Eintrag „%1“ der Regeln ist kein Feld einer Regel</translation>
    </message>
    <message>
        <source>The learned categories in %1 could not be read; the file was set aside as %2 and learning starts afresh</source>
        <translation>Die gelernten Kategorien in %1 konnten nicht gelesen werden; die Datei wurde als %2 beiseitegelegt, und das Lernen beginnt von vorn</translation>
    </message>
    <message>
        <source>The statement was saved, but the learned categories could not be written to %1</source>
        <translation>Der Kontoauszug wurde gespeichert, aber die gelernten Kategorien konnten nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program</source>
        <translation>„%1“ wird von einem anderen Programm gehalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (process %2)</source>
        <translation>„%1“ wird von einem anderen Programm gehalten (Prozess %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (%2, process %3)</source>
        <translation>„%1“ wird von einem anderen Programm gehalten (%2, Prozess %3)</translation>
    </message>
    <message>
        <source>%1; it has not been changed</source>
        <translation>%1; die Datei wurde nicht geändert</translation>
    </message>
    <message>
        <source>%1. Wait for it? No cancels the save</source>
        <translation>%1. Darauf warten? Nein bricht das Speichern ab</translation>
    </message>
    <message>
        <source>Usage: lumvex-report [options] FILE</source>
        <translation>Aufruf: lumvex-report [Optionen] DATEI</translation>
    </message>
    <message>
        <source>Try &apos;lumvex-report --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „lumvex-report --help“.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;</source>
        <translation>unbekannte Art „%1“</translation>
    </message>
    <message>
        <source>unknown part to show &apos;%1&apos;</source>
        <translation>unbekannter Teil zum Anzeigen „%1“</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (af, de or en)</source>
        <translation>unbekannte Sprache „%1“ (af, de oder en)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date of the form YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>the decimal separator must be one character</source>
        <translation>das Dezimaltrennzeichen muss ein einzelnes Zeichen sein</translation>
    </message>
    <message>
        <source>the date format must not be empty</source>
        <translation>das Datumsformat darf nicht leer sein</translation>
    </message>
    <message>
        <source>--profile reads a custom statement; it does not go with another --kind</source>
        <translation>--profile liest einen eigenen Kontoauszug; es passt zu keinem anderen --kind</translation>
    </message>
    <message>
        <source>--show months needs --months FOLDER</source>
        <translation>--show months braucht --months ORDNER</translation>
    </message>
    <message>
        <source>no statement file given</source>
        <translation>keine Kontoauszugsdatei angegeben</translation>
    </message>
    <message>
        <source>only one statement file may be given</source>
        <translation>nur eine Kontoauszugsdatei darf angegeben werden</translation>
    </message>
    <message>
        <source>Unable to write to standard output</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>1 line of this statement is also in &apos;%1&apos;</source>
        <translation>1 Zeile dieses Kontoauszugs steht auch in „%1“</translation>
    </message>
    <message>
        <source>%1 lines of this statement are also in &apos;%2&apos;</source>
        <translation>%1 Zeilen dieses Kontoauszugs stehen auch in „%2“</translation>
    </message>
    <message>
        <source>unknown date order &apos;%1&apos; (day-first or month-first)</source>
        <translation>unbekannte Datumsreihenfolge „%1“ (day-first oder month-first)</translation>
    </message>
    <message>
        <source>Open statement</source>
        <translation>Kontoauszug öffnen</translation>
    </message>
    <message>
        <source>Statements (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)</source>
        <translation>Kontoauszüge (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)</translation>
    </message>
    <message>
        <source>Choose the account</source>
        <translation>Konto wählen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds the statements of several accounts: %2. Which one is to be read?</source>
        <translation>„%1“ enthält die Kontoauszüge mehrerer Konten: %2. Welches soll gelesen werden?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not tell whether its dates are day/month or month/day. Are they day/month? (No: month/day)</source>
        <translation>„%1“ lässt nicht erkennen, ob seine Datumsangaben Tag/Monat oder Monat/Tag sind. Sind sie Tag/Monat? (Nein: Monat/Tag)</translation>
    </message>
    <message>
        <source>Row %1 (line %2) of &apos;%3&apos;: %4</source>
        <translation>Zeile %1 (Dateizeile %2) von „%3“: %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no Standard Bank statement lines; for another bank&apos;s layout use the custom statement configurator</source>
        <translation>„%1“ enthält keine Zeilen eines Standard-Bank-Kontoauszugs; für den Aufbau einer anderen Bank kalibrieren Sie einen eigenen Kontoauszug</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no statement lines under the calibration; set its rows in the custom statement configurator</source>
        <translation>„%1“ enthält mit dieser Kalibrierung keine Kontoauszugszeilen; legen Sie die Zeilen bei der Kalibrierung des eigenen Kontoauszugs fest</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>1 row has no readable date and is dated 31/12/9999: row %1</source>
        <translation>1 Zeile hat kein lesbares Datum und ist auf den 31/12/9999 datiert: Zeile %1</translation>
    </message>
    <message>
        <source>%1 rows have no readable date and are dated 31/12/9999: rows %2</source>
        <translation>%1 Zeilen haben kein lesbares Datum und sind auf den 31/12/9999 datiert: Zeilen %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be one month, so it is left out of the months</source>
        <translation>„%1“ ist zu groß für einen Monat und wird bei den Monaten ausgelassen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>„%1“ ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as a settings file</source>
        <translation>„%1“ ist zu groß, um als Einstellungsdatei gelesen zu werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as the window&apos;s state</source>
        <translation>„%1“ ist zu groß, um als Fensterzustand gelesen zu werden</translation>
    </message>
    <message>
        <source>Invalid regular expression: the repetition %1 counts beyond %2</source>
        <translation>Ungültiger regulärer Ausdruck: die Wiederholung %1 zählt über %2 hinaus</translation>
    </message>
    <message>
        <source>Invalid regular expression: too complex (%1 steps compiled, at most %2)</source>
        <translation>Ungültiger regulärer Ausdruck: zu komplex (%1 Schritte übersetzt, höchstens %2)</translation>
    </message>
    <message>
        <source>The learned categories could not be read, so they are neither used nor changed: %1</source>
        <translation>Die gelernten Kategorien konnten nicht gelesen werden und werden daher weder verwendet noch geändert: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read under the calibration: %2</source>
        <translation>„%1“ kann mit dieser Kalibrierung nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2, and rows count from 0</source>
        <translation>%1 ist %2, und Zeilen zählen ab 0</translation>
    </message>
    <message>
        <source>%1 is %2, and columns count from 0</source>
        <translation>%1 ist %2, und Spalten zählen ab 0</translation>
    </message>
    <message>
        <source>line_start is %1, but the rows are 0 to %2</source>
        <translation>line_start ist %1, aber die Zeilen sind 0 bis %2</translation>
    </message>
    <message>
        <source>closing_rows is %1, which leaves no row from line_start %2 on (the rows are 0 to %3)</source>
        <translation>closing_rows ist %1, womit ab line_start %2 keine Zeile bleibt (die Zeilen sind 0 bis %3)</translation>
    </message>
    <message>
        <source>Vehicle &apos;%1&apos;: &apos;%2&apos; in %3 is not a number</source>
        <translation>Geldanlage „%1“: „%2“ in %3 ist keine Zahl</translation>
    </message>
    <message>
        <source>the document holds no bank-to-customer statement (BkToCstmrStmt)</source>
        <translation>das Dokument enthält keinen Kontoauszug an den Kunden (BkToCstmrStmt)</translation>
    </message>
    <message>
        <source>the document&apos;s root is &lt;%1&gt;, not &lt;Document&gt;</source>
        <translation>die Wurzel des Dokuments ist &lt;%1&gt;, nicht &lt;Document&gt;</translation>
    </message>
    <message>
        <source>camt.%1 is not a statement this program reads (camt.053, versions 02 to 08)</source>
        <translation>camt.%1 ist kein Kontoauszug, den dieses Programm liest (camt.053, Versionen 02 bis 08)</translation>
    </message>
    <message>
        <source>the document names no ISO 20022 camt.053 namespace</source>
        <translation>das Dokument nennt keinen Namensraum ISO 20022 camt.053</translation>
    </message>
    <message>
        <source>%1 is not an amount</source>
        <translation>%1 ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 is not a date (YYYY-MM-DD)</source>
        <translation>%1 ist kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>%1 is neither CRDT nor DBIT</source>
        <translation>%1 ist weder CRDT noch DBIT</translation>
    </message>
    <message>
        <source>the entry has no amount (Amt)</source>
        <translation>die Buchung hat keinen Betrag (Amt)</translation>
    </message>
    <message>
        <source>the entry has no credit or debit indicator (CdtDbtInd)</source>
        <translation>die Buchung hat kein Soll-/Haben-Kennzeichen (CdtDbtInd)</translation>
    </message>
    <message>
        <source>the entry has no booking date (BookgDt)</source>
        <translation>die Buchung hat kein Buchungsdatum (BookgDt)</translation>
    </message>
    <message>
        <source>a transaction of the batch has no amount</source>
        <translation>eine Transaktion der Sammelbuchung hat keinen Betrag</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds the statements of several accounts (%2): choose one</source>
        <translation>„%1“ enthält die Kontoauszüge mehrerer Konten (%2): wählen Sie eines</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos;: %3</source>
        <translation>Zeile %1 von „%2“: %3</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos;, at %3: %4</source>
        <translation>Zeile %1 von „%2“, bei %3: %4</translation>
    </message>
    <message>
        <source>%1 is not an OFX date (YYYYMMDD)</source>
        <translation>%1 ist kein OFX-Datum (JJJJMMTT)</translation>
    </message>
    <message>
        <source>%1 is not an OFX amount</source>
        <translation>%1 ist kein OFX-Betrag</translation>
    </message>
    <message>
        <source>the transaction has no date posted (DTPOSTED)</source>
        <translation>die Transaktion hat kein Buchungsdatum (DTPOSTED)</translation>
    </message>
    <message>
        <source>the transaction has no amount (TRNAMT)</source>
        <translation>die Transaktion hat keinen Betrag (TRNAMT)</translation>
    </message>
    <message>
        <source>text stands outside any element</source>
        <translation>Text steht außerhalb jedes Elements</translation>
    </message>
    <message>
        <source>the tag is not closed with &apos;&gt;&apos;</source>
        <translation>das Tag wird nicht mit &apos;&gt;&apos; geschlossen</translation>
    </message>
    <message>
        <source>an empty tag &apos;&lt;&gt;&apos;</source>
        <translation>ein leeres Tag &apos;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>the tag %1 holds blanks</source>
        <translation>das Tag %1 enthält Leerzeichen</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>die Datei endet innerhalb von &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no open element</source>
        <translation>&lt;/%1&gt; schließt kein offenes Element</translation>
    </message>
    <message>
        <source>this is not an OFX file</source>
        <translation>dies ist keine OFX-Datei</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>die Bytes sind kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>this is not a QIF file (it starts with no !Type line)</source>
        <translation>dies ist keine QIF-Datei (sie beginnt mit keiner !Type-Zeile)</translation>
    </message>
    <message>
        <source>%1 is not a QIF date</source>
        <translation>%1 ist kein QIF-Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not tell whether its dates are day/month or month/day</source>
        <translation>„%1“ lässt nicht erkennen, ob seine Daten Tag/Monat oder Monat/Tag sind</translation>
    </message>
    <message>
        <source>the transaction has no date (D)</source>
        <translation>die Transaktion hat kein Datum (D)</translation>
    </message>
    <message>
        <source>the transaction has no amount (T)</source>
        <translation>die Transaktion hat keinen Betrag (T)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>a document type declaration is not accepted</source>
        <translation>eine Dokumenttyp-Deklaration wird nicht angenommen</translation>
    </message>
    <message>
        <source>an entity declaration is not accepted</source>
        <translation>eine Entity-Deklaration wird nicht angenommen</translation>
    </message>
    <message>
        <source>the XML is not well-formed: %1</source>
        <translation>das XML ist nicht wohlgeformt: %1</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Immobilie</translation>
    </message>
    <message>
        <source>Equities</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Interest Bearing Account</source>
        <translation>Verzinstes Konto</translation>
    </message>
    <message>
        <source>unknown kind of match &apos;%1&apos;</source>
        <translation>unbekannte Art des Vergleichs „%1“</translation>
    </message>
    <message>
        <source>unknown kind of line &apos;%1&apos;</source>
        <translation>unbekannte Art der Zeile „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount</source>
        <translation>„%1“ ist kein Betrag</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>it has no kind of match</source>
        <translation>sie hat keine Art des Vergleichs</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the category list</source>
        <translation>„%1“ steht nicht in der Kategorienliste</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>After excluding the following types of expenses: %1 you will have a monthly profit of %2.</source>
        <translation>Ohne die folgenden Ausgabenarten: %1 haben Sie einen monatlichen Gewinn von %2.</translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly profit of %1.</source>
        <translation>Ohne ausgeschlossene Ausgabenarten haben Sie einen monatlichen Gewinn von %1.</translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a profit of %1 and %2 after 12 months.</source>
        <translation>Wenn Sie diese Ausgaben in den nächsten 6 Monaten beibehalten, haben Sie einen Gewinn von %1, und nach 12 Monaten von %2.</translation>
    </message>
    <message>
        <source>You have not setup any investment accounts, it is advisable that you do so to maximise the growth of your profits</source>
        <translation>Sie haben keine Geldanlagen eingerichtet; es ist ratsam, dies zu tun, um das Wachstum Ihrer Gewinne zu maximieren</translation>
    </message>
    <message>
        <source>Invest your profit in the following financial vehicles: </source>
        <translation>Legen Sie Ihren Gewinn in den folgenden Geldanlagen an: </translation>
    </message>
    <message>
        <source>* %1: %2 (%3) with a return on investment of %4</source>
        <translation>* %1: %2 (%3) mit einer Rendite von %4</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>You are over saving, check your investment accounts and reduce some contributions.</source>
        <translation>Sie sparen mehr als Ihren Gewinn; prüfen Sie Ihre Geldanlagen und verringern Sie einige Beiträge.</translation>
    </message>
    <message>
        <source>You have not saved your entire profit. Your total return on investment is: %1</source>
        <translation>Sie haben nicht Ihren ganzen Gewinn gespart. Ihre Gesamtrendite beträgt: %1</translation>
    </message>
    <message>
        <source>Your total return on investment is: %1</source>
        <translation>Ihre Gesamtrendite beträgt: %1</translation>
    </message>
    <message>
        <source>After excluding the following types of expenses: %1 you will still have a monthly loss of %2.</source>
        <translation>Ohne die folgenden Ausgabenarten: %1 haben Sie noch immer einen monatlichen Verlust von %2.</translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly loss of %1.</source>
        <translation>Ohne ausgeschlossene Ausgabenarten haben Sie einen monatlichen Verlust von %1.</translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a loss of %1 and %2 after 12 months.</source>
        <translation>Wenn Sie diese Ausgaben in den nächsten 6 Monaten beibehalten, haben Sie einen Verlust von %1, und nach 12 Monaten von %2.</translation>
    </message>
    <message>
        <source>You are not breaking even on this salary, you should aim for at least a NETT salary of %1 per year</source>
        <translation>Mit diesem Gehalt decken Sie Ihre Ausgaben nicht; Sie sollten ein NETTO-Gehalt von mindestens %1 im Jahr anstreben</translation>
    </message>
    <message>
        <source>Over %1 days, your rate of expense is %2 per day, meaning that over a period of 365 days, you could spend on average a total of %3. If this is all you spend every month, you will likely spend a total of %4 in 12 months with a rate of expense of approximately %5 per day or %6 per week</source>
        <translation>Über %1 Tage beträgt Ihre Ausgabenrate %2 pro Tag; über 365 Tage könnten Sie also im Schnitt insgesamt %3 ausgeben. Wenn dies alles ist, was Sie jeden Monat ausgeben, geben Sie in 12 Monaten voraussichtlich insgesamt %4 aus, mit einer Ausgabenrate von etwa %5 pro Tag oder %6 pro Woche</translation>
    </message>
    <message>
        <source>All lines fall on one day, so no rate of expense per day can be given. If this is all you spend every month, you will likely spend a total of %1 in 12 months with a rate of expense of approximately %2 per day or %3 per week</source>
        <translation>Alle Zeilen fallen auf einen Tag, daher lässt sich keine Ausgabenrate pro Tag angeben. Wenn dies alles ist, was Sie jeden Monat ausgeben, geben Sie in 12 Monaten voraussichtlich insgesamt %1 aus, mit einer Ausgabenrate von etwa %2 pro Tag oder %3 pro Woche</translation>
    </message>
    <message>
        <source>Follow this budget to meet the projected targets. Budget: </source>
        <translation>Halten Sie dieses Budget ein, um die hochgerechneten Ziele zu erreichen. Budget: </translation>
    </message>
    <message>
        <source>* %1 for %2</source>
        <translation>* %1 für %2</translation>
    </message>
    <message>
        <source>The total amount spent on this budget will be %1</source>
        <translation>Insgesamt werden mit diesem Budget %1 ausgegeben</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>%1: %2 this month, %3% above your median month of %4 over the last %5 months</source>
        <translation>%1: %2 in diesem Monat, %3% über Ihrem mittleren Monat von %4 in den letzten %5 Monaten</translation>
    </message>
    <message>
        <source>%1: %2 this month, %3% below your median month of %4 over the last %5 months</source>
        <translation>%1: %2 in diesem Monat, %3% unter Ihrem mittleren Monat von %4 in den letzten %5 Monaten</translation>
    </message>
    <message>
        <source>%1: %2 this month, none in your median month over the last %3 months</source>
        <translation>%1: %2 in diesem Monat, nichts in Ihrem mittleren Monat der letzten %3 Monate</translation>
    </message>
    <message>
        <source>In a median month you keep %1: %2 in 12 months</source>
        <translation>In einem mittleren Monat behalten Sie %1: %2 in 12 Monaten</translation>
    </message>
    <message>
        <source>In a median month you lose %1: %2 in 12 months</source>
        <translation>In einem mittleren Monat verlieren Sie %1: %2 in 12 Monaten</translation>
    </message>
    <message>
        <source>contains &apos;%1&apos;</source>
        <translation>enthält „%1“</translation>
    </message>
    <message>
        <source>starts with &apos;%1&apos;</source>
        <translation>beginnt mit „%1“</translation>
    </message>
    <message>
        <source>whole word &apos;%1&apos;</source>
        <translation>ganzes Wort „%1“</translation>
    </message>
    <message>
        <source>regex &apos;%1&apos;</source>
        <translation>regulärer Ausdruck „%1“</translation>
    </message>
    <message>
        <source>, income only</source>
        <translation>, nur Einnahmen</translation>
    </message>
    <message>
        <source>, expense only</source>
        <translation>, nur Ausgaben</translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, %1 bis %2</translation>
    </message>
    <message>
        <source>, from %1</source>
        <translation>, ab %1</translation>
    </message>
    <message>
        <source>, up to %1</source>
        <translation>, bis %1</translation>
    </message>
    <message>
        <source>%1: 1 of 1 earlier line (%2)</source>
        <translation>%1: 1 von 1 früheren Zeile (%2)</translation>
    </message>
    <message>
        <source>%1: recurs monthly, %2, since %3</source>
        <translation>%1: monatlich wiederkehrend, %2, seit %3</translation>
    </message>
    <message>
        <source>%1 since %2: %3 of %4 latest line like &apos;%5&apos;</source>
        <translation>%1 seit %2: %3 von %4 letzten Zeile wie „%5“</translation>
    </message>
    <message>
        <source>%1 since %2: %3 of %4 latest lines like &apos;%5&apos;</source>
        <translation>%1 seit %2: %3 von %4 letzten Zeilen wie „%5“</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier line like &apos;%4&apos; of %5–%6</source>
        <translation>%1: %2 von %3 früheren Zeile wie „%4“ mit %5–%6</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier lines like &apos;%4&apos; of %5–%6</source>
        <translation>%1: %2 von %3 früheren Zeilen wie „%4“ mit %5–%6</translation>
    </message>
    <message>
        <source>Not proposed: earlier lines like &apos;%1&apos; have no &apos;%2&apos;</source>
        <translation>Nicht vorgeschlagen: frühere Zeilen wie „%1“ haben kein „%2“</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier line like &apos;%4&apos;</source>
        <translation>%1: %2 von %3 früheren Zeile wie „%4“</translation>
    </message>
    <message>
        <source>%1: %2 of %3 earlier lines like &apos;%4&apos;</source>
        <translation>%1: %2 von %3 früheren Zeilen wie „%4“</translation>
    </message>
    <message>
        <source>Too little to go on: %1 earlier line like &apos;%2&apos;</source>
        <translation>Zu wenig Anhaltspunkte: %1 frühere Zeile wie „%2“</translation>
    </message>
    <message>
        <source>Too little to go on: %1 earlier lines like &apos;%2&apos;</source>
        <translation>Zu wenig Anhaltspunkte: %1 frühere Zeilen wie „%2“</translation>
    </message>
    <message>
        <source>Divided: %1 of %2 earlier line like &apos;%3&apos; are %4</source>
        <translation>Uneinig: %1 von %2 früheren Zeile wie „%3“ ist %4</translation>
    </message>
    <message>
        <source>Divided: %1 of %2 earlier lines like &apos;%3&apos; are %4</source>
        <translation>Uneinig: %1 von %2 früheren Zeilen wie „%3“ sind %4</translation>
    </message>
    <message>
        <source>Rule %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>No earlier line like it</source>
        <translation>Keine frühere Zeile wie diese</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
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
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1: %2 earlier lines of %3 other merchants with &apos;%4&apos;</source>
        <translation>%1: %2 frühere Zeilen von %3 anderen Händlern mit „%4“</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_categorise_review</name>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation>Undefinierte Zeilen kategorisieren</translation>
    </message>
    <message>
        <source>Check the proposals you accept and change any category; nothing changes until you click Apply</source>
        <translation>Haken Sie die Vorschläge an, die Sie annehmen, und ändern Sie beliebige Kategorien; nichts ändert sich, bevor Sie auf Übernehmen klicken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Keine anhaken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1 undefined line</source>
        <translation>1 undefinierte Zeile</translation>
    </message>
    <message>
        <source>%1 undefined lines</source>
        <translation>%1 undefinierte Zeilen</translation>
    </message>
    <message>
        <source>%1, %2 with a category, %3 to apply</source>
        <translation>%1, %2 mit Kategorie, %3 zu übernehmen</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_category_editor</name>
    <message>
        <source>Category Editor</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>Use this utility to define your categories relevant to your budget. Click the ok button to save </source>
        <translation>Legen Sie hier die Kategorien Ihres Budgets fest. Klicken Sie zum Speichern auf OK </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_currency_selector</name>
    <message>
        <source>Currency Selector</source>
        <translation>Währung wählen</translation>
    </message>
    <message>
        <source>Use this screen to personalise your currency</source>
        <translation>Legen Sie hier Ihre Währung fest</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_custom_statement_configurator</name>
    <message>
        <source>Other</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Custom Statement Calibration</source>
        <translation>Kalibrierung eigener Kontoauszüge</translation>
    </message>
    <message>
        <source>Use this utility to calibrate the reading and interpretation of your bank statement</source>
        <translation>Legen Sie hier fest, wie Ihr Kontoauszug gelesen und gedeutet wird</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source> Profiles </source>
        <translation> Profile </translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <source>Date Column</source>
        <translation>Datumsspalte</translation>
    </message>
    <message>
        <source>Amount Column</source>
        <translation>Betragsspalte</translation>
    </message>
    <message>
        <source>Year Start Index</source>
        <translation>Jahr ab Stelle</translation>
    </message>
    <message>
        <source>Year End Index</source>
        <translation>Jahr bis Stelle</translation>
    </message>
    <message>
        <source>Month Start Index</source>
        <translation>Monat ab Stelle</translation>
    </message>
    <message>
        <source>Month End Index</source>
        <translation>Monat bis Stelle</translation>
    </message>
    <message>
        <source>Day Start Index</source>
        <translation>Tag ab Stelle</translation>
    </message>
    <message>
        <source>Day End Index</source>
        <translation>Tag bis Stelle</translation>
    </message>
    <message>
        <source>Description Columns</source>
        <translation>Beschreibungsspalten</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source> Samples </source>
        <translation> Beispiele </translation>
    </message>
    <message>
        <source>Amount Sample</source>
        <translation>Beispiel Betrag</translation>
    </message>
    <message>
        <source>Date Sample</source>
        <translation>Beispiel Datum</translation>
    </message>
    <message>
        <source>Year Sample</source>
        <translation>Beispiel Jahr</translation>
    </message>
    <message>
        <source>Month Sample</source>
        <translation>Beispiel Monat</translation>
    </message>
    <message>
        <source>Day Sample</source>
        <translation>Beispiel Tag</translation>
    </message>
    <message>
        <source>Description Sample</source>
        <translation>Beispiel Beschreibung</translation>
    </message>
    <message>
        <source>Comma Seperated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Rows count the file&apos;s non-empty lines from 1, as messages do</source>
        <translation>Die Zeilen zählen die nicht leeren Zeilen der Datei ab 1, wie die Meldungen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>No date could be read from this row, so it is dated 31/12/9999</source>
        <translation>Aus dieser Zeile ließ sich kein Datum lesen; sie ist daher auf den 31/12/9999 datiert</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_financial_vehicles</name>
    <message>
        <source>Financial Investments</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Define and keep track of your financial vehicles here</source>
        <translation>Legen Sie hier Ihre Geldanlagen fest und behalten Sie sie im Blick</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Original Cost</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Current Value/Price</source>
        <translation>Aktueller Wert/Kurs</translation>
    </message>
    <message>
        <source>Original Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Monthly Contribution (%)</source>
        <translation>Monatlicher Beitrag (%)</translation>
    </message>
    <message>
        <source> Specific To Share Vehicles </source>
        <translation> Nur für Aktien </translation>
    </message>
    <message>
        <source>Dividends p/a</source>
        <translation>Dividenden p. a.</translation>
    </message>
    <message>
        <source>No. Units</source>
        <translation>Anzahl Anteile</translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation>Dividendenrendite</translation>
    </message>
    <message>
        <source> Specific To Interest Bearing Accounts</source>
        <translation> Nur für verzinste Konten</translation>
    </message>
    <message>
        <source>Monthly Interest</source>
        <translation>Monatlicher Zins</translation>
    </message>
    <message>
        <source>Defined Financial Vehicles</source>
        <translation>Festgelegte Geldanlagen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_item_editor</name>
    <message>
        <source>Item Editor</source>
        <translation>Zeile bearbeiten</translation>
    </message>
    <message>
        <source>Edit your statement directly or create a new statement line to create a custom expenditure list</source>
        <translation>Bearbeiten Sie Ihren Kontoauszug direkt oder legen Sie neue Zeilen an, um eine eigene Ausgabenliste zu erstellen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_main</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>No statement loaded</source>
        <translation>Kein Kontoauszug geladen</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Selected: %1 %2 in %3</source>
        <translation>Ausgewählt: %1 %2 in %3</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (eigener)</translation>
    </message>
    <message>
        <source>Recent statements</source>
        <translation>Zuletzt geöffnete Kontoauszüge</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>My Statement</source>
        <translation>Mein Kontoauszug</translation>
    </message>
    <message>
        <source>Right click on a statement line to categorise that item or attach a comment</source>
        <translation>Rechtsklick auf eine Zeile, um sie zu kategorisieren oder zu kommentieren</translation>
    </message>
    <message>
        <source>Categorise undefined lines...</source>
        <translation>Undefinierte Zeilen kategorisieren...</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>This window provides you with advice regarding the improvement of your cash flow</source>
        <translation>Hier erhalten Sie Empfehlungen, wie Sie Ihren Cashflow verbessern</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Right click on the projection chart to exclude certain expenses</source>
        <translation>Rechtsklick auf die Hochrechnung, um Ausgaben auszuschließen</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Hochrechnung</translation>
    </message>
    <message>
        <source>My Budget</source>
        <translation>Mein Budget</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Income/Expense</source>
        <translation>Ein-/Ausgaben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Comma Seperated Statements</source>
        <translation>Kommagetrennte Kontoauszüge</translation>
    </message>
    <message>
        <source>Load Standard Bank statement...</source>
        <translation>Standard-Bank-Kontoauszug laden...</translation>
    </message>
    <message>
        <source>Load custom statement...</source>
        <translation>Eigenen Kontoauszug laden...</translation>
    </message>
    <message>
        <source>Custom statement configurator...</source>
        <translation>Eigenen Kontoauszug kalibrieren...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Category editor...</source>
        <translation>Kategorien bearbeiten...</translation>
    </message>
    <message>
        <source>Currency selector....</source>
        <translation>Währung wählen...</translation>
    </message>
    <message>
        <source>Financial vehicles...</source>
        <translation>Geldanlagen...</translation>
    </message>
    <message>
        <source>Categorising rules...</source>
        <translation>Kategorisierungsregeln...</translation>
    </message>
    <message>
        <source>Save as categorised...</source>
        <translation>Kategorisiert speichern...</translation>
    </message>
    <message>
        <source>Load categorised statement...</source>
        <translation>Kategorisierten Kontoauszug laden...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Kommentar...</translation>
    </message>
    <message>
        <source>Make a rule from this line...</source>
        <translation>Regel aus dieser Zeile erstellen...</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (vorgeschlagen)</translation>
    </message>
    <message>
        <source>Find lines by description, comment or category (/ or Ctrl+K)</source>
        <translation>Zeilen nach Beschreibung, Kommentar oder Kategorie suchen (/ oder Strg+K)</translation>
    </message>
    <message>
        <source>%1 found, total %2 %3</source>
        <translation>%1 gefunden, Summe %2 %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes when Lumvex++ starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Lumvex++.</translation>
    </message>
    <message>
        <source>Reading months: %1 of %2 files</source>
        <translation>Monate werden gelesen: %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Months...</source>
        <translation>Monate...</translation>
    </message>
    <message>
        <source>Months folder...</source>
        <translation>Ordner der Monate...</translation>
    </message>
    <message>
        <source>1 file of the months left out</source>
        <translation>1 Datei der Monate ausgelassen</translation>
    </message>
    <message>
        <source>%1 files of the months left out</source>
        <translation>%1 Dateien der Monate ausgelassen</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>There are no months to show: load a statement, or choose the folder of your saved months with Preferences, Months folder...</source>
        <translation>Es gibt keine Monate zum Anzeigen: Laden Sie einen Kontoauszug, oder wählen Sie den Ordner Ihrer gespeicherten Monate unter Einstellungen, Ordner der Monate...</translation>
    </message>
    <message>
        <source>Months folder</source>
        <translation>Ordner der Monate</translation>
    </message>
    <message>
        <source>Open statement...</source>
        <translation>Kontoauszug öffnen...</translation>
    </message>
    <message>
        <source>Select next undefined</source>
        <comment>header link</comment>
        <translation>Nächste undefinierte</translation>
    </message>
    <message>
        <source>Categorise undefined lines...</source>
        <comment>header link</comment>
        <translation>Undefinierte kategorisieren...</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_months</name>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Als &amp;CSV kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Months of %1</source>
        <translation>Monate von %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>The month compared with the others</source>
        <translation>Der Monat im Vergleich mit den anderen</translation>
    </message>
    <message>
        <source>%1: spent by month, median %2</source>
        <translation>%1: Ausgaben je Monat, Median %2</translation>
    </message>
    <message>
        <source>%1 by month, median %2</source>
        <translation>%1 je Monat, Median %2</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::Tform_rules_editor</name>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>whole word</source>
        <translation>ganzes Wort</translation>
    </message>
    <message>
        <source>regular expression</source>
        <translation>regulärer Ausdruck</translation>
    </message>
    <message>
        <source>income and expense</source>
        <translation>Einnahmen und Ausgaben</translation>
    </message>
    <message>
        <source>income only</source>
        <translation>nur Einnahmen</translation>
    </message>
    <message>
        <source>expense only</source>
        <translation>nur Ausgaben</translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation>Kategorisierungsregeln</translation>
    </message>
    <message>
        <source>The first rule that matches a line proposes its category. Click the ok button to save</source>
        <translation>Die erste Regel, die auf eine Zeile passt, schlägt ihre Kategorie vor. Klicken Sie zum Speichern auf OK</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <source>Amount &amp;from</source>
        <translation>Betrag &amp;von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount of money</source>
        <translation>„%1“ ist kein Geldbetrag</translation>
    </message>
    <message>
        <source>Matches 1 line of the statement</source>
        <translation>Passt auf 1 Zeile des Kontoauszugs</translation>
    </message>
    <message>
        <source>Matches %1 lines of the statement</source>
        <translation>Passt auf %1 Zeilen des Kontoauszugs</translation>
    </message>
    <message>
        <source>; 1 is taken by an earlier rule</source>
        <translation>; 1 nimmt eine frühere Regel</translation>
    </message>
    <message>
        <source>; %1 are taken by earlier rules</source>
        <translation>; %1 nehmen frühere Regeln</translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation> (die ersten %1 sind aufgeführt)</translation>
    </message>
    <message>
        <source>Matching the lines of the statement...</source>
        <translation>Die Zeilen des Kontoauszugs werden verglichen...</translation>
    </message>
    <message>
        <source>   (not in the category list)</source>
        <translation>   (nicht in der Kategorienliste)</translation>
    </message>
    <message>
        <source>   (this rule)</source>
        <translation>   (diese Regel)</translation>
    </message>
    <message>
        <source>   (rule %1: %2)</source>
        <translation>   (Regel %1: %2)</translation>
    </message>
    <message>
        <source>; it needs a category before it is added</source>
        <translation>; sie braucht eine Kategorie, bevor sie hinzugefügt wird</translation>
    </message>
</context>
<context>
    <name>lumvex::ui::statement_tree_model</name>
    <message>
        <source>&lt;p&gt;&lt;i&gt;A saved month holds this line too: it counts once among the months.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Ein gespeicherter Monat enthält diese Zeile auch: Sie zählt unter den Monaten einmal.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
</TS>
