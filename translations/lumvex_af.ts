<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>Command line</name>
    <message>
        <source>Start with FILE loaded as a custom statement, under the stored calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumvex++: personal cash-flow analysis of a month&apos;s bank statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with this statement loaded: a .tvln file as a categorised statement, any other file as a Standard Bank statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one statement file, or --custom FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;lumvex --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the settings file PATH, of any name, or the config.ini of the folder PATH, instead of the usual one; the learned categories live beside it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid categorised statement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setting may not hold a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings section name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid settings key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as a statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text of a statement line may not pass 4 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read whole, so it is not saved: its categorised file stays as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable date &apos;%1&apos;: kept unless you change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to complete the command; nothing has been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currency may be at most %1 bytes long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category name may be at most %1 bytes long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A description may be at most %1 bytes long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statement has been loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncatogorised statement has been loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary statement has been loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary statement was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement has been cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines were removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more undefined categories were found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove these %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear this statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What comment would you like to add to this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the categorised statement before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the categorised statement before loading another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the categorised statement before clearing it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You renamed %1. Should the lines of the loaded statement follow the rename?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; to &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom statement calibration set for the selected statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom statement calibration was cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories were saved. New categories were loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category editing was cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial vehicles were saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial vehicle editing was cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default currency has been updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change was made to the default currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules were saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule editing was cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorise undefined lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping the lines by date and category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing the charts and writing the advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your advice has been saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumvex++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads your bank statements, sorts your income and spending into categories, and advises you on your budget, your savings and your investments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings: %1 (beside the program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings: %1 (in your configuration folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Item Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Statement Configurator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load bank statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load custom bank statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cash flow file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure a custom statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Seperated File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Flow File (*.tvln)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field separator must be one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Store the calibration all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proposed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heading of this file matches the calibration profile &apos;%1&apos;. Read it with that profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds two decimal separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both the debit &apos;%1&apos; and the credit &apos;%2&apos; are filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row has no column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not fit the date pattern &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bytes of this row are not valid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no calibration profile named &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name a profile: a line break or &apos;]&apos; is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a profile named &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A category needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in the category list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A financial vehicle needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currency cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 of &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule needs a text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule needs a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest amount of a rule is above its highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid regular expression: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule %1 was not loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; of the rules is not a field of a rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The learned categories in %1 could not be read; the file was set aside as %2 and learning starts afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement was saved, but the learned categories could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is held by another program (%2, process %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it has not been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Wait for it? No cancels the save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lumvex-report [options] FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;lumvex-report --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown part to show &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (af, de or en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date of the form YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decimal separator must be one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date format must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--profile reads a custom statement; it does not go with another --kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show months needs --months FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no statement file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one statement file may be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>After excluding the following types of expenses: %1 you will have a monthly profit of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly profit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a profit of %1 and %2 after 12 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not setup any investment accounts, it is advisable that you do so to maximise the growth of your profits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invest your profit in the following financial vehicles: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* %1: %2 (%3) with a return on investment of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are over saving, check your investment accounts and reduce some contributions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not saved your entire profit. Your total return on investment is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your total return on investment is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After excluding the following types of expenses: %1 you will still have a monthly loss of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By not excluding any types of expenses you will have a monthly loss of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By maintaining this expenditure level in the next 6 months you will have a loss of %1 and %2 after 12 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not breaking even on this salary, you should aim for at least a NETT salary of %1 per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 days, your rate of expense is %2 per day, meaning that over a period of 365 days, you could spend on average a total of %3. If this is all you spend every month, you will likely spend a total of %4 in 12 months with a rate of expense of approximately %5 per day or %6 per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All lines fall on one day, so no rate of expense per day can be given. If this is all you spend every month, you will likely spend a total of %1 in 12 months with a rate of expense of approximately %2 per day or %3 per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow this budget to meet the projected targets. Budget: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total amount spent on this budget will be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_categorise_review</name>
    <message>
        <source>Categorise Undefined Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the proposals you accept and change any category; nothing changes until you click Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 undefined line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 undefined lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 with a category, %3 to apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_category_editor</name>
    <message>
        <source>Category Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this utility to define your categories relevant to your budget. Click the ok button to save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_currency_selector</name>
    <message>
        <source>Currency Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this screen to personalise your currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_custom_statement_configurator</name>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One signed column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit and credit columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount and indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostrophe &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Statement Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this utility to calibrate the reading and interpretation of your bank statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Profiles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Preview </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Start Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year End Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Start Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month End Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Start Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day End Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty field keeps its place and the quotes around a field go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: the digit positions of the boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the end, less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amounts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency and sign forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A currency symbol or code, (45.30) and 45.30- as negatives, CR and DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Samples </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Seperated Values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_financial_vehicles</name>
    <message>
        <source>Financial Investments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define and keep track of your financial vehicles here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Bearing Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value/Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Purchase Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Contribution (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Specific To Share Vehicles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividends p/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Specific To Interest Bearing Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined Financial Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_item_editor</name>
    <message>
        <source>Item Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit your statement directly or create a new statement line to create a custom expenditure list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_main</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statement loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1 %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent statements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click on a statement line to categorise that item or attach a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select next undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorise undefined lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window provides you with advice regarding the improvement of your cash flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click on the projection chart to exclude certain expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income/Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Seperated Statements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Standard Bank statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load custom statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom statement configurator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency selector....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial vehicles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorising rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as categorised...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load categorised statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a rule from this line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find lines by description, comment or category (/ or Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found, total %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Lumvex++ starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_rules_editor</name>
    <message>
        <source>contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regular expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>income and expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>income only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expense only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorising Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first rule that matches a line proposes its category. Click the ok button to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount &amp;from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount of money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   (rule %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches 1 line of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches %1 lines of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; 1 is taken by an earlier rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 are taken by earlier rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
