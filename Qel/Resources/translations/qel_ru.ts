<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>qel</name>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="58"/>
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="59"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="124"/>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="127"/>
        <source>Ctrl+Alt+E is taken by another program. Bind the command qel --replay to a key in your desktop&apos;s keyboard settings instead.</source>
        <translation>Сочетание Ctrl+Alt+E занято другой программой. Назначьте команду qel --replay на клавишу в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="131"/>
        <source>This desktop doesn&apos;t let Qel listen for Ctrl+Alt+E. Bind the command qel --replay to a key in your desktop&apos;s keyboard settings instead.</source>
        <translation>Этот рабочий стол не позволяет Qel отслеживать Ctrl+Alt+E. Назначьте команду qel --replay на клавишу в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="27"/>
        <source>Measured</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="27"/>
        <source>Process sum</source>
        <translation>Сумма процессов</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="72"/>
        <location filename="../../Pages/Memory/BubbleModel.cpp" line="26"/>
        <source>Compressed</source>
        <translation>Сжато</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="71"/>
        <location filename="../../Pages/Memory/BubbleModel.cpp" line="27"/>
        <source>Kernel &amp; locked</source>
        <translation>Ядро и закреплённая</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="67"/>
        <source>%@ available</source>
        <translation>Доступно: %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="71"/>
        <source>%@ used of %@</source>
        <translation>Занято %@ из %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="92"/>
        <source>No battery</source>
        <translation>Нет батареи</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="93"/>
        <source>On battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="93"/>
        <source>On AC power</source>
        <translation>От сети</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="94"/>
        <source>, charging</source>
        <translation>, заряжается</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="95"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="96"/>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="99"/>
        <source>Not charging</source>
        <translation>Не заряжается</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="153"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="113"/>
        <source>Process %@</source>
        <translation>Процесс %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="114"/>
        <source>Keeping the display on</source>
        <translation>Экран не гаснет</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="115"/>
        <source>Keeps the computer awake when idle or with the lid closed</source>
        <translation>Не даёт компьютеру уснуть при простое или с закрытой крышкой</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="20"/>
        <source>Thermal state: %@</source>
        <translation>Тепловое состояние: %@</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="25"/>
        <source>Battery %@%</source>
        <translation>Батарея %@%</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="26"/>
        <source>, on AC power</source>
        <translation>, от сети</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="36"/>
        <source>%@ disk free</source>
        <translation>Свободно на диске: %@</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="20"/>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="50"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="43"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="64"/>
        <location filename="../../App/SampleReport.cpp" line="97"/>
        <location filename="../../Kit/PageTable.cpp" line="33"/>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="73"/>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="52"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="46"/>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="80"/>
        <location filename="../../Kit/PageTable.cpp" line="46"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="48"/>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="85"/>
        <location filename="../../Kit/PageTable.cpp" line="40"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="49"/>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="53"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="51"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="59"/>
        <source>Energy (est.)</source>
        <translation>Энергия (оценка)</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="69"/>
        <source>Unknown path</source>
        <translation>Путь неизвестен</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="17"/>
        <source>No profile for this process</source>
        <translation>Для этого процесса нет профиля</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="18"/>
        <source>Qel keeps long-term profiles for apps only, not for individual system processes.</source>
        <translation>Qel ведёт долгосрочные профили только для приложений, а не для отдельных системных процессов.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="19"/>
        <source>Qel keeps long-term profiles for apps only, and this program doesn&apos;t belong to one.</source>
        <translation>Qel ведёт долгосрочные профили только для приложений, а эта программа ни к одному из них не относится.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="25"/>
        <source>No notable change</source>
        <translation>Без заметных изменений</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="25"/>
        <source>Its usage has stayed within its own usual range.</source>
        <translation>Его использование оставалось в обычных для него пределах.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="29"/>
        <source>Lighter since the update to %@</source>
        <translation>Легче после обновления до %@</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="30"/>
        <source>Since it updated on %@, it uses %@% less memory on average than before.</source>
        <translation>После обновления %@ оно в среднем использует на %@% меньше памяти, чем раньше.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="33"/>
        <source>Heavier since the update to %@</source>
        <translation>Тяжелее после обновления до %@</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="34"/>
        <source>Since it updated on %@, it uses %@% more memory on average than before.</source>
        <translation>После обновления %@ оно в среднем использует на %@% больше памяти, чем раньше.</translation>
    </message>
    <message>
        <location filename="../../App/SampleDevices.cpp" line="34"/>
        <source>No process under your account is listening on a port right now.</source>
        <translation>Сейчас ни один процесс вашей учётной записи не слушает порт.</translation>
    </message>
    <message>
        <location filename="../../App/SampleDevices.cpp" line="41"/>
        <location filename="../../Pages/Network/PortList.cpp" line="89"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="43"/>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="44"/>
        <source>Chip</source>
        <translation>Чип</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="45"/>
        <location filename="../../App/SampleReport.cpp" line="98"/>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="46"/>
        <source>%@ (%@, %@)</source>
        <translation>%@ (%@, %@)</translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="46"/>
        <source>%n logical</source>
        <translation>
            <numerusform>%n логическое</numerusform>
            <numerusform>%n логических</numerusform>
            <numerusform>%n логических</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="47"/>
        <source>%n performance</source>
        <translation>
            <numerusform>%n производительное</numerusform>
            <numerusform>%n производительных</numerusform>
            <numerusform>%n производительных</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="47"/>
        <source>%n efficiency</source>
        <translation>
            <numerusform>%n энергоэффективное</numerusform>
            <numerusform>%n энергоэффективных</numerusform>
            <numerusform>%n энергоэффективных</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="49"/>
        <location filename="../../App/SampleReport.cpp" line="55"/>
        <source>Load over one second</source>
        <translation>Нагрузка за секунду</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="50"/>
        <source>%@ (user %@, system %@)</source>
        <translation>%@ (пользователь %@, система %@)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="53"/>
        <source>Per core</source>
        <translation>По ядрам</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="55"/>
        <source>can&apos;t be read here (no processor counters)</source>
        <translation>здесь не читается (нет счётчиков процессора)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="57"/>
        <source>Load average, one minute</source>
        <translation>Средняя нагрузка за минуту</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="58"/>
        <source>Thermal state</source>
        <translation>Тепловое состояние</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="59"/>
        <source>%@ (no thermal zones here)</source>
        <translation>%@ (термозон здесь нет)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="66"/>
        <location filename="../../App/SampleReport.cpp" line="69"/>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="66"/>
        <location filename="../../App/SampleReport.cpp" line="129"/>
        <source>can&apos;t be read here</source>
        <translation>здесь не читается</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="70"/>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="73"/>
        <source>Pressure</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="74"/>
        <source>Swap used</source>
        <translation>Занято подкачки</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="81"/>
        <location filename="../../App/SampleReport.cpp" line="86"/>
        <source>Over one second</source>
        <translation>За одну секунду</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="81"/>
        <source>down %@, up %@</source>
        <translation>загрузка %@, отдача %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="83"/>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="83"/>
        <source>none on a physical interface</source>
        <translation>нет на физическом интерфейсе</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="84"/>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="86"/>
        <source>read %@, write %@</source>
        <translation>чтение %@, запись %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="90"/>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="93"/>
        <location filename="../../App/SampleReport.cpp" line="96"/>
        <source>Use</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="93"/>
        <source>no graphics processor reports its use here</source>
        <translation>здесь ни один графический процессор не сообщает свою загрузку</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="98"/>
        <location filename="../../App/SampleReport.cpp" line="109"/>
        <location filename="../../App/SampleReport.cpp" line="110"/>
        <location filename="../../App/SampleReport.cpp" line="111"/>
        <location filename="../../App/SampleReport.cpp" line="114"/>
        <location filename="../../App/SampleReport.cpp" line="115"/>
        <source>not reported</source>
        <translation>нет данных</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="103"/>
        <source>Battery and power</source>
        <translation>Батарея и питание</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="105"/>
        <location filename="../../App/SampleReport.cpp" line="107"/>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="105"/>
        <location filename="../../App/SampleReport.cpp" line="151"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>charging</source>
        <translation>заряжается</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>on AC</source>
        <translation>от сети</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>on battery</source>
        <translation>от батареи</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="109"/>
        <source>Health</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="110"/>
        <source>Cycles</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="111"/>
        <source>Energy left</source>
        <translation>Осталось энергии</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="114"/>
        <source>Charger rating</source>
        <translation>Мощность зарядки</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="115"/>
        <source>Power in</source>
        <translation>Входная мощность</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="116"/>
        <source>Charging power</source>
        <translation>Мощность заряда</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="116"/>
        <source>not charging or not reported</source>
        <translation>не заряжается или нет данных</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="120"/>
        <location filename="../../App/SampleReport.cpp" line="121"/>
        <location filename="../../App/SampleReport.cpp" line="122"/>
        <source>Power draw</source>
        <translation>Потребление</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="121"/>
        <source>can&apos;t be read here (no battery to measure it)</source>
        <translation>здесь не читается (нет батареи для измерения)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="122"/>
        <source>can&apos;t be read here (measured only while on battery)</source>
        <translation>здесь не читается (измеряется только при работе от батареи)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="127"/>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="129"/>
        <location filename="../../App/SampleReport.cpp" line="131"/>
        <source>System disk</source>
        <translation>Системный диск</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="131"/>
        <location filename="../../App/SampleReport.cpp" line="139"/>
        <source>%@ total, %@ free</source>
        <translation>Всего %@, свободно %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="134"/>
        <source>Volumes</source>
        <translation>Тома</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="134"/>
        <source>none found</source>
        <translation>ничего не найдено</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="136"/>
        <source>internal</source>
        <translation>внутренний</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="136"/>
        <source>external</source>
        <translation>внешний</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="137"/>
        <source>system volume</source>
        <translation>системный том</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="138"/>
        <source>Volume</source>
        <translation>Том</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="145"/>
        <source>Kept awake by</source>
        <translation>Не даёт уснуть</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="148"/>
        <location filename="../../App/SampleReport.cpp" line="151"/>
        <source>Holders</source>
        <translation>Владельцы</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="148"/>
        <source>can&apos;t be read here (logind does not answer on the system bus)</source>
        <translation>здесь не читается (logind не отвечает на системной шине)</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="154"/>
        <source>unnamed</source>
        <translation>без имени</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Whole computer</source>
        <translation>Весь компьютер</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Temperature and battery</source>
        <translation>Температура и батарея</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Single process</source>
        <translation>Один процесс</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="39"/>
        <source>When these things happen, Qel tells you which process it is and what to do. Short spikes won&apos;t bother you.</source>
        <translation>Когда такое происходит, Qel сообщает, какой это процесс и что делать. Короткие всплески вас не побеспокоят.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="48"/>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="49"/>
        <source>Pause alerts for 1 hour</source>
        <translation>Приостановить оповещения на 1 час</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="48"/>
        <source>No alerts appear while paused. They resume automatically.</source>
        <translation>На паузе оповещения не появляются. Они возобновятся автоматически.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="15"/>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="18"/>
        <source>Quiet mode</source>
        <translation>Тихий режим</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="16"/>
        <source>Drops processes that are not in front, have no window and use a lot of CPU to background priority. Restored when you turn this off or quit Qel.</source>
        <translation>Понижает до фонового приоритет процессов, которые не на переднем плане, не имеют окна и сильно нагружают CPU. Приоритет восстанавливается, когда вы выключаете эту функцию или выходите из Qel.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="47"/>
        <source>Erase all history?</source>
        <translation>Стереть всю историю?</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="48"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="130"/>
        <source>Erase all history</source>
        <translation>Стереть всю историю</translation>
    </message>
    <message>
        <location filename="../../Kit/Widgets/AskFirst.cpp" line="19"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="87"/>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="93"/>
        <source>The history folder could not be opened</source>
        <translation>Не удалось открыть папку истории</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="95"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="104"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="105"/>
        <source>Keep history for</source>
        <translation>Хранить историю</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="104"/>
        <source>Older days are deleted automatically. The usual baseline is kept.</source>
        <translation>Более старые дни удаляются автоматически. Обычный базовый уровень сохраняется.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="98"/>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="35"/>
        <source>Stored in a database on this computer only. %n days recorded, using %@.</source>
        <translation>
            <numerusform>Хранится в базе данных только на этом компьютере. Записан %n день, занято %@.</numerusform>
            <numerusform>Хранится в базе данных только на этом компьютере. Записано %n дня, занято %@.</numerusform>
            <numerusform>Хранится в базе данных только на этом компьютере. Записано %n дней, занято %@.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="71"/>
        <source>Keep history for %@?</source>
        <translation>Хранить историю только %@?</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="72"/>
        <source>Days older than that are deleted now. This can&apos;t be undone.</source>
        <translation>Более старые дни будут удалены сейчас. Это нельзя отменить.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="72"/>
        <source>Delete older days</source>
        <translation>Удалить старые дни</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="99"/>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="100"/>
        <source>90 days</source>
        <translation>90 дней</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="101"/>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="57"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="102"/>
        <source>Forever</source>
        <translation>Бессрочно</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="116"/>
        <source>%n days collected. After 3 days the ring shows a reference line.</source>
        <translation>
            <numerusform>Собран %n день. Через 3 дня на кольце появится опорная линия.</numerusform>
            <numerusform>Собрано %n дня. Через 3 дня на кольце появится опорная линия.</numerusform>
            <numerusform>Собрано %n дней. Через 3 дня на кольце появится опорная линия.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="118"/>
        <source>Usual baseline</source>
        <translation>Обычный уровень</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="127"/>
        <source>Erase…</source>
        <translation>Стереть…</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="32"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="34"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="36"/>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="35"/>
        <source>Follow system uses the first of your system languages that Qel supports, or English if there is none.</source>
        <translation>«Как в системе» использует первый из ваших системных языков, который поддерживает Qel, а если такого нет — английский.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="40"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="46"/>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="46"/>
        <source>Follow system switches with your desktop&apos;s appearance.</source>
        <translation>«Как в системе» переключается вместе с оформлением рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="50"/>
        <source>Replay shortcut</source>
        <translation>Сочетание для повтора</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="51"/>
        <source>Press it in any app to replay the last 60 seconds. It can&apos;t be changed yet.</source>
        <translation>Нажмите его в любом приложении, чтобы воспроизвести последние 60 секунд. Изменить его пока нельзя.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="56"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="57"/>
        <source>Tab bar numbers</source>
        <translation>Числа на вкладках</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="64"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="66"/>
        <source>Show load in the taskbar icon</source>
        <translation>Показывать нагрузку в значке на панели задач</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="65"/>
        <source>The water in the taskbar icon rises with CPU usage, and the icon turns warm when the processor is busy.</source>
        <translation>Вода в значке на панели задач поднимается с загрузкой CPU, а значок становится тёплым, когда процессор занят.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="72"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="76"/>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="77"/>
        <source>Qel looks for a new version about once a day and tells you when there is one.</source>
        <translation>Qel примерно раз в день ищет новую версию и сообщает, когда она выходит.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="78"/>
        <source>This build of Qel names no update feed, so it can&apos;t look for new versions.</source>
        <translation>В этой сборке Qel не указан канал обновлений, поэтому она не может искать новые версии.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="81"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="85"/>
        <source>Receive Beta updates</source>
        <translation>Получать бета-версии</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="86"/>
        <source>Get early access to upcoming versions and continue receiving stable updates.</source>
        <translation>Получайте ранний доступ к будущим версиям, не теряя стабильных обновлений.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="23"/>
        <source>Qel&apos;s windows, tray item and update checks are built with Qt, used under the GNU LGPL 3.0.</source>
        <translation>Окна Qel, значок в трее и проверка обновлений созданы на Qt, используемом по лицензии GNU LGPL 3.0.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="25"/>
        <source>Public domain</source>
        <translation>Общественное достояние</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="25"/>
        <source>Qel keeps its history in SQLite, which is in the public domain.</source>
        <translation>Qel хранит историю в SQLite, которая является общественным достоянием.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="26"/>
        <source>Qel works with SQLite through SQLiteCpp, used under the MIT License.</source>
        <translation>Qel работает с SQLite через SQLiteCpp, используемую по лицензии MIT.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="28"/>
        <source>Qel reads and writes its settings and changelog with nlohmann-json, used under the MIT License.</source>
        <translation>Qel читает и записывает настройки и список изменений с помощью nlohmann-json, используемой по лицензии MIT.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="30"/>
        <source>Qel formats dates and compares names with ICU, used under the Unicode License.</source>
        <translation>Qel форматирует даты и сравнивает имена с помощью ICU, используемой по лицензии Unicode.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="33"/>
        <source>Qel talks to logind, BlueZ, UPower and the notification service through sd-bus of libsystemd, used under the GNU LGPL 2.1.</source>
        <translation>Qel общается с logind, BlueZ, UPower и службой уведомлений через sd-bus из libsystemd, используемой по лицензии GNU LGPL 2.1.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="36"/>
        <source>Qel asks the X server for the window in front with libxcb, used under the MIT License.</source>
        <translation>Qel узнаёт у X-сервера активное окно с помощью libxcb, используемой по лицензии MIT.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="38"/>
        <source>Qt draws through the OpenGL libraries of libglvnd, used under the MIT License.</source>
        <translation>Qt рисует через библиотеки OpenGL из libglvnd, используемой по лицензии MIT.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="41"/>
        <source>Qel&apos;s text font is DejaVu Sans, used under the Bitstream Vera Fonts License.</source>
        <translation>Шрифт текста Qel — DejaVu Sans, используемый по лицензии Bitstream Vera Fonts License.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="43"/>
        <source>Qel&apos;s symbols come from the Material Icons font by the Material Design Authors, used under the Apache License 2.0; its authors are not affiliated with Qel.</source>
        <translation>Символы Qel взяты из шрифта Material Icons авторов Material Design, используемого по лицензии Apache License 2.0; его авторы не связаны с Qel.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="43"/>
        <source>Show in the tray</source>
        <translation>Показывать в трее</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="44"/>
        <source>Pick any combination. With none selected, only the icon is shown.</source>
        <translation>Выберите любое сочетание. Если ничего не выбрано, показывается только значок.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="49"/>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="53"/>
        <source>Net speed</source>
        <translation>Скорость сети</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="79"/>
        <source>Icon style</source>
        <translation>Стиль значка</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="116"/>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>6:00</source>
        <translation>6:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>12:00</source>
        <translation>12:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>18:00</source>
        <translation>18:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="95"/>
        <source>Busiest moment</source>
        <translation>Пик нагрузки</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="106"/>
        <source>Time recorded</source>
        <translation>Записано времени</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="107"/>
        <source>CPU, daily average</source>
        <translation>CPU, в среднем за день</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="108"/>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>Worth a look</source>
        <translation>Стоит взглянуть</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="148"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="150"/>
        <source>Most used: %@</source>
        <translation>Больше всего: %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>30 s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>2 min</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>10 min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="29"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="30"/>
        <source>Tray</source>
        <translation>Трей</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="31"/>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="32"/>
        <source>Background rules</source>
        <translation>Правила для фона</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="33"/>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="30"/>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="31"/>
        <source>Improved</source>
        <translation>Улучшено</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="32"/>
        <source>Fixed</source>
        <translation>Исправлено</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="14"/>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="27"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>System events</source>
        <translation>Системные события</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>Marked by you</source>
        <translation>Ваша отметка</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="8"/>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="10"/>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="11"/>
        <source>On hover</source>
        <translation>При наведении</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="12"/>
        <source>When unusual</source>
        <translation>Если необычно</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="13"/>
        <source>Load lines</source>
        <translation>Линии нагрузки</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="14"/>
        <source>Current page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="20"/>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="22"/>
        <source>Each tab shows its number all the time.</source>
        <translation>Каждая вкладка всегда показывает своё число.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="23"/>
        <source>Tabs show only their name. Point at one to see its number.</source>
        <translation>На вкладках только названия. Наведите указатель, чтобы увидеть число.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="24"/>
        <source>A dot appears on a tab when that part of your computer is unusually busy.</source>
        <translation>Точка на вкладке появляется, когда эта часть компьютера необычно загружена.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="25"/>
        <source>A short line under each tab grows as that part gets busier.</source>
        <translation>Короткая линия под каждой вкладкой растёт с нагрузкой на эту часть.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="26"/>
        <source>Only the page you are on shows its number.</source>
        <translation>Число показывает только текущая страница.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessRowDelegate.cpp" line="46"/>
        <location filename="../../Processes/ProcessRowDelegate.cpp" line="77"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="91"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="50"/>
        <source>Asleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="50"/>
        <source>No history for this time</source>
        <translation>Нет истории за это время</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="54"/>
        <location filename="../../Window/Overview/DayRingView.cpp" line="55"/>
        <source>CPU, memory %@</source>
        <translation>CPU, память %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/SleepRowButton.cpp" line="27"/>
        <source>View</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="80"/>
        <source>CPU is very busy</source>
        <translation>CPU сильно загружен</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="80"/>
        <source>%@ is using %@%. The fans may spin up.</source>
        <translation>%@ использует %@%. Вентиляторы могут раскрутиться.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="82"/>
        <source>Computer is running hot</source>
        <translation>Компьютер сильно нагрелся</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="83"/>
        <source>The system is already slowing down to cool off. Stop the most power-hungry app first.</source>
        <translation>Система уже замедляется, чтобы остыть. Сначала остановите самое прожорливое приложение.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="85"/>
        <source>Memory is getting tight</source>
        <translation>Памяти становится мало</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="87"/>
        <source>The system is compressing memory. Quitting apps you aren&apos;t using will help.</source>
        <translation>Система сжимает память. Поможет закрытие неиспользуемых приложений.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="88"/>
        <source>The system is using swap. Quitting apps you aren&apos;t using will help.</source>
        <translation>Система использует подкачку. Поможет закрытие неиспользуемых приложений.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="89"/>
        <source>Most of the memory is in use. Quitting apps you aren&apos;t using will help.</source>
        <translation>Большая часть памяти занята. Поможет закрытие неиспользуемых приложений.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="90"/>
        <source>A bit busy</source>
        <translation>Слегка загружен</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="90"/>
        <source>Mostly %@, at %@% CPU</source>
        <translation>В основном %@, %@% CPU</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="92"/>
        <source>Busier than usual</source>
        <translation>Загруженнее обычного</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="93"/>
        <source>CPU usage over these 10 minutes is %@× the usual for this time of day, mostly from %@.</source>
        <translation>Загрузка CPU за эти 10 минут — %@× от обычной для этого времени суток, в основном из-за %@.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="96"/>
        <location filename="../../Store/Parts/DayStatus.cpp" line="103"/>
        <source>All calm</source>
        <translation>Всё спокойно</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/DayStatus.cpp" line="99"/>
        <source>Qel noticed %n things today. Click a dot outside the ring to see what happened.</source>
        <translation>
            <numerusform>Сегодня Qel заметил %n событие. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
            <numerusform>Сегодня Qel заметил %n события. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
            <numerusform>Сегодня Qel заметил %n событий. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="105"/>
        <source>Drag the ring on the left to look back at the load at any time today.</source>
        <translation>Потяните кольцо слева, чтобы посмотреть нагрузку в любой момент сегодняшнего дня.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="110"/>
        <source>a process</source>
        <translation>процесс</translation>
    </message>
    <message>
        <location filename="../../Window/ReplayTip.cpp" line="13"/>
        <source>What just happened: replay the last 60 seconds (Ctrl+Alt+E)</source>
        <translation>Что было: повтор последних 60 секунд (Ctrl+Alt+E)</translation>
    </message>
    <message>
        <location filename="../../Window/ReplayTip.cpp" line="14"/>
        <source>What just happened: replay the last 60 seconds</source>
        <translation>Что было: повтор последних 60 секунд</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="66"/>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="67"/>
        <source>Graphics card memory</source>
        <translation>Память видеокарты</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="66"/>
        <source>The GPU is using %@ of its own memory.</source>
        <translation>GPU использует %@ собственной памяти.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="67"/>
        <source>%@ on the card</source>
        <translation>%@ на видеокарте</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="68"/>
        <source>The GPU is using %@ of its own memory, with %@ left.</source>
        <translation>GPU использует %@ собственной памяти, свободно %@.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="73"/>
        <source>%@ in the computer</source>
        <translation>%@ в компьютере</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="74"/>
        <source>How much memory the GPU uses isn&apos;t available. Other apps use %@, with %@ left.</source>
        <translation>Сколько памяти использует GPU, узнать нельзя. Другие приложения используют %@, свободно %@.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="77"/>
        <source>Unified memory</source>
        <translation>Общая память</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="77"/>
        <source>GPU and CPU share %@</source>
        <translation>GPU и CPU делят %@</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="78"/>
        <source>The GPU is using %@, other apps %@, with %@ left.</source>
        <translation>GPU использует %@, другие приложения — %@, свободно %@.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/DayStatus.cpp" line="97"/>
        <source>Qel noticed %n things that day. Click a dot outside the ring to see what happened.</source>
        <translation>
            <numerusform>В этот день Qel заметил %n событие. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
            <numerusform>В этот день Qel заметил %n события. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
            <numerusform>В этот день Qel заметил %n событий. Нажмите на точку снаружи кольца, чтобы узнать, что произошло.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="104"/>
        <source>Drag the ring on the left to look back at the load at any time of that day.</source>
        <translation>Потяните кольцо слева, чтобы посмотреть нагрузку в любой момент этого дня.</translation>
    </message>
</context>
<context>
    <name>qel::ActionBar</name>
    <message>
        <location filename="../../Processes/ActionBar.cpp" line="60"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="78"/>
        <source>%n selected</source>
        <translation>
            <numerusform>Выбран %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="79"/>
        <source>%n system processes will be skipped</source>
        <translation>
            <numerusform>%n системный процесс будет пропущен</numerusform>
            <numerusform>%n системных процесса будут пропущены</numerusform>
            <numerusform>%n системных процессов будут пропущены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="80"/>
        <source>End %n processes</source>
        <translation>
            <numerusform>Завершить %n процесс</numerusform>
            <numerusform>Завершить %n процесса</numerusform>
            <numerusform>Завершить %n процессов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/ActionBar.cpp" line="79"/>
        <source>Unsaved changes may be lost</source>
        <translation>Несохранённые изменения могут быть потеряны</translation>
    </message>
</context>
<context>
    <name>qel::AlertState</name>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="63"/>
        <source>Alerted once today at %@</source>
        <translation>Сегодня было оповещение в %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="79"/>
        <source>an unknown process</source>
        <translation>неизвестный процесс</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="80"/>
        <source>CPU usage is %@. The top process is %@.</source>
        <translation>Загрузка CPU: %@. Больше всех нагружает %@.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="83"/>
        <source>Memory pressure is %@%. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>Нагрузка на память — %@%. Если закрыть неиспользуемые приложения, переключение станет плавнее.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="87"/>
        <source>Only %@ left on the system disk.</source>
        <translation>На системном диске осталось только %@.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="90"/>
        <source>The system is slowing down to cool off. Stop the most power-hungry app, or give the computer some airflow.</source>
        <translation>Система замедляется, чтобы остыть. Остановите самое прожорливое приложение или обеспечьте компьютеру приток воздуха.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="95"/>
        <source>Battery at %@%. Remember to plug in.</source>
        <translation>Заряд батареи %@%. Не забудьте подключить питание.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="98"/>
        <source>%@ is using %@% CPU.</source>
        <translation>%@ использует %@% CPU.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="114"/>
        <source>Qel alert</source>
        <translation>Оповещение Qel</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="124"/>
        <source>Alerts resumed</source>
        <translation>Оповещения возобновлены</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="126"/>
        <source>Alerts paused for 1 hour</source>
        <translation>Оповещения приостановлены на 1 час</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="138"/>
        <source>Resumes at %@</source>
        <translation>Возобновится в %@</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/AlertState.cpp" line="139"/>
        <source>%n on</source>
        <translation>
            <numerusform>%n вкл.</numerusform>
            <numerusform>%n вкл.</numerusform>
            <numerusform>%n вкл.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::AppCommands</name>
    <message>
        <location filename="../../App/AppCommands.cpp" line="58"/>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="59"/>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="60"/>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="61"/>
        <source>Open Source Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="62"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>qel::BubbleFieldView</name>
    <message>
        <location filename="../../Pages/Memory/BubbleFieldView.cpp" line="40"/>
        <source>Memory bubble chart</source>
        <translation>Пузырьковая диаграмма памяти</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/BubbleFieldView.cpp" line="72"/>
        <source>%@ used</source>
        <translation>Занято: %@</translation>
    </message>
</context>
<context>
    <name>qel::CPUPage</name>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="95"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="110"/>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="111"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="112"/>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="118"/>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="119"/>
        <source>Efficiency</source>
        <translation>Эффективность</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="135"/>
        <source>Last 60 seconds</source>
        <translation>Последние 60 секунд</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="135"/>
        <source>All cores combined</source>
        <translation>Все ядра вместе</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="148"/>
        <source>Using the most</source>
        <translation>Больше всех</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="148"/>
        <source>Click a name for details</source>
        <translation>Нажмите на имя, чтобы узнать подробности</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/CPU/CPUPage.cpp" line="185"/>
        <source>%n processes</source>
        <translation>
            <numerusform>%n процесс</numerusform>
            <numerusform>%n процесса</numerusform>
            <numerusform>%n процессов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="186"/>
        <source>Load %.2f</source>
        <translation>Нагрузка %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="197"/>
        <source>Each bar is a logical core. The contrasting segment on it marks its recent peak. The center shows the system thermal state.</source>
        <translation>Каждый столбец — логическое ядро. Контрастный сегмент на нём отмечает недавний пик. В центре — тепловое состояние системы.</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="199"/>
        <source>Each bar is a core. The contrasting segment on it marks its recent peak. The center shows the system thermal state.</source>
        <translation>Каждый столбец — ядро. Контрастный сегмент на нём отмечает недавний пик. В центре — тепловое состояние системы.</translation>
    </message>
</context>
<context>
    <name>qel::Changelog</name>
    <message>
        <location filename="../../Updates/Changelog.cpp" line="87"/>
        <source>Beta %@</source>
        <translation>Бета %@</translation>
    </message>
</context>
<context>
    <name>qel::CloseButton</name>
    <message>
        <location filename="../../Kit/Buttons/CloseButton.cpp" line="18"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qel::ColumnTitles</name>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="26"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="27"/>
        <source>CPU %</source>
        <translation>CPU %</translation>
    </message>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="28"/>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
</context>
<context>
    <name>qel::CoreFlowerView</name>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="50"/>
        <source>Usage per core</source>
        <translation>Загрузка по ядрам</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="59"/>
        <source>Total usage %@</source>
        <translation>Общая загрузка %@</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="65"/>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="114"/>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="115"/>
        <source>Load %.2f</source>
        <translation>Нагрузка %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="108"/>
        <source>Efficiency</source>
        <translation>Эффективность</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="108"/>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="113"/>
        <source>Thermal state</source>
        <translation>Тепловое состояние</translation>
    </message>
</context>
<context>
    <name>qel::DayMark</name>
    <message>
        <location filename="../../History/DayMark.cpp" line="16"/>
        <source>Power adapter connected</source>
        <translation>Блок питания подключён</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="17"/>
        <source>Switched to battery power</source>
        <translation>Переход на питание от батареи</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="18"/>
        <source>External display connected</source>
        <translation>Подключён внешний дисплей</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="19"/>
        <source>External display disconnected</source>
        <translation>Внешний дисплей отключён</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="20"/>
        <source>Woke from sleep</source>
        <translation>Выход из сна</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="21"/>
        <source>Network disconnected</source>
        <translation>Сеть отключена</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="22"/>
        <source>Network reconnected</source>
        <translation>Сеть снова подключена</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="23"/>
        <source>%@ opened</source>
        <translation>Открыто: %@</translation>
    </message>
</context>
<context>
    <name>qel::DayRingView</name>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="76"/>
        <location filename="../../Window/Overview/DayRingView.cpp" line="129"/>
        <source>Ring</source>
        <translation>Кольцо</translation>
    </message>
</context>
<context>
    <name>qel::DayState</name>
    <message numerus="yes">
        <location filename="../../Store/Parts/UsualLoad.cpp" line="55"/>
        <source>The thin line is the usual CPU load at this time of day (from the last %n days)</source>
        <translation>
            <numerusform>Тонкая линия — обычная нагрузка на CPU в это время суток (по последнему %n дню)</numerusform>
            <numerusform>Тонкая линия — обычная нагрузка на CPU в это время суток (по последним %n дням)</numerusform>
            <numerusform>Тонкая линия — обычная нагрузка на CPU в это время суток (по последним %n дням)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/UsualLoad.cpp" line="56"/>
        <source>After %n more days of history, the ring will show a reference line for your usual load</source>
        <translation>
            <numerusform>Ещё %n день истории — и на кольце появится опорная линия обычной нагрузки</numerusform>
            <numerusform>Ещё %n дня истории — и на кольце появится опорная линия обычной нагрузки</numerusform>
            <numerusform>Ещё %n дней истории — и на кольце появится опорная линия обычной нагрузки</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::DeviceBatteries</name>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteries.cpp" line="27"/>
        <source>Device batteries</source>
        <translation>Батареи устройств</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteries.cpp" line="38"/>
        <source>Scroll to see more devices.</source>
        <translation>Прокрутите, чтобы увидеть другие устройства.</translation>
    </message>
</context>
<context>
    <name>qel::DeviceBatteryRing</name>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteryRing.cpp" line="47"/>
        <source>Battery %@%</source>
        <translation>Батарея %@%</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteryRing.cpp" line="50"/>
        <source>%@ battery low</source>
        <translation>%@: низкий заряд</translation>
    </message>
</context>
<context>
    <name>qel::DiskPage</name>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="103"/>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="106"/>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="223"/>
        <source>Read %@, write %@</source>
        <translation>Чтение %@, запись %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="113"/>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="114"/>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="129"/>
        <source>The outer ring is the system disk&apos;s space: used and available.
The inner ring is the last 60 seconds of activity: reads grow outward, writes inward.</source>
        <translation>Внешнее кольцо — место на системном диске: занято и доступно.
Внутреннее кольцо — последние 60 секунд активности: чтение растёт наружу, запись внутрь.</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="152"/>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="209"/>
        <source>Volumes</source>
        <translation>Тома</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="161"/>
        <source>Active now</source>
        <translation>Активно сейчас</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="161"/>
        <source>Click a name for details</source>
        <translation>Нажмите на имя, чтобы узнать подробности</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="162"/>
        <source>No process is doing heavy disk activity right now.</source>
        <translation>Сейчас ни один процесс не нагружает диск сильно.</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="172"/>
        <source>Most written</source>
        <translation>Больше всего записей</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="172"/>
        <source>Since each process started</source>
        <translation>С запуска каждого процесса</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Disk/DiskPage.cpp" line="209"/>
        <source>%n mounted</source>
        <translation>
            <numerusform>%n подключён</numerusform>
            <numerusform>%n подключено</numerusform>
            <numerusform>%n подключено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::DiskPlatterView</name>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="98"/>
        <source>Disk space and activity</source>
        <translation>Место на диске и активность</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="105"/>
        <source>%@ available</source>
        <translation>Доступно: %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="121"/>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="123"/>
        <source>%@ total</source>
        <translation>Всего: %@</translation>
    </message>
</context>
<context>
    <name>qel::EnergyPage</name>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="187"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="191"/>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="192"/>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="193"/>
        <source>Thermal state</source>
        <translation>Тепловое состояние</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="227"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="332"/>
        <source>Preventing sleep</source>
        <translation>Препятствует сну</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="241"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="362"/>
        <source>Runtime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="252"/>
        <source>Charger</source>
        <translation>Зарядка</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="256"/>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="258"/>
        <source>Adapter power</source>
        <translation>Мощность адаптера</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="258"/>
        <source>Current input</source>
        <translation>Сейчас на входе</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="259"/>
        <source>Battery charging</source>
        <translation>Батарея заряжается</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="260"/>
        <source>Power the system reports for the connected adapter, not the current input.</source>
        <translation>Мощность, которую система сообщает для подключённого адаптера, а не текущая входная.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="308"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="396"/>
        <source> Per-app energy is estimated from CPU usage.</source>
        <translation> Энергия по приложениям оценивается по загрузке CPU.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="306"/>
        <source>One turn is 60 seconds, with now at the top. Each bar is stacked by app. Gray is everything else.</source>
        <translation>Один оборот — 60 секунд, текущий момент вверху. Каждый столбец разбит по приложениям. Серым — всё остальное.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="333"/>
        <source>%n processes</source>
        <translation>
            <numerusform>%n процесс</numerusform>
            <numerusform>%n процесса</numerusform>
            <numerusform>%n процессов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="334"/>
        <source>What is preventing sleep can&apos;t be read on this computer.</source>
        <translation>На этом компьютере нельзя узнать, что мешает переходу в сон.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="336"/>
        <source>Nothing is preventing sleep. The computer will sleep normally when you close the lid.</source>
        <translation>Сну ничто не мешает. Компьютер уснёт как обычно, когда вы закроете крышку.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="337"/>
        <source>Nothing is preventing sleep. The computer will sleep normally when it&apos;s left idle.</source>
        <translation>Сну ничто не мешает. Компьютер уснёт как обычно, если оставить его без дела.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="371"/>
        <source>This computer has no battery</source>
        <translation>У этого компьютера нет батареи</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="378"/>
        <source>A runtime estimate isn&apos;t available yet.</source>
        <translation>Оценка времени работы пока недоступна.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="383"/>
        <source>If you unplugged now, about</source>
        <translation>Если отключить питание сейчас, примерно</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="383"/>
        <source>At this rate, about</source>
        <translation>При таком расходе примерно</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="395"/>
        <source>Estimated from the average power over the last minute.</source>
        <translation>Оценка по средней мощности за последнюю минуту.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="400"/>
        <source>Health</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="402"/>
        <source>Cycle count</source>
        <translation>Число циклов</translation>
    </message>
</context>
<context>
    <name>qel::EnergyRing</name>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="36"/>
        <source>Energy over the last 60 seconds</source>
        <translation>Энергия за последние 60 секунд</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="45"/>
        <source>%.1f watts</source>
        <translation>%.1f Вт</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>45 s ago</source>
        <translation>45 с назад</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>30 s ago</source>
        <translation>30 с назад</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>15 s ago</source>
        <translation>15 с назад</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="159"/>
        <source>Battery %@%</source>
        <translation>Батарея %@%</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="160"/>
        <source>On AC power</source>
        <translation>От сети</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="161"/>
        <source>Right now</source>
        <translation>Прямо сейчас</translation>
    </message>
</context>
<context>
    <name>qel::EventNote</name>
    <message>
        <location filename="../../Window/Overview/EventNote.cpp" line="18"/>
        <source>%@  %@</source>
        <translation>%@  %@</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/EventNote.cpp" line="24"/>
        <source>Just before: %@ %@</source>
        <translation>Незадолго до этого: %@ %@</translation>
    </message>
</context>
<context>
    <name>qel::ExportSheet</name>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="73"/>
        <source>Export this day as an image</source>
        <translation>Экспортировать этот день как изображение</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="74"/>
        <source>Saves the ring for this day as a 1080 × 1080 picture.</source>
        <translation>Сохраняет кольцо этого дня как картинку 1080 × 1080.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="108"/>
        <source>Deep sea</source>
        <translation>Морская глубь</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="108"/>
        <source>Ink</source>
        <translation>Чернила</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="113"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="114"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="115"/>
        <source>Show app names</source>
        <translation>Показывать имена приложений</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="115"/>
        <source>When off, no app name appears in the picture</source>
        <translation>Если выключено, имена приложений на картинке не появляются</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="116"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="117"/>
        <source>Show event dots</source>
        <translation>Показывать точки событий</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="117"/>
        <source>The things worth a look on this day</source>
        <translation>Что стоит посмотреть в этот день</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="119"/>
        <source>The picture contains only the usage rings and what is switched on above. It never includes window titles, file names or network addresses.</source>
        <translation>На картинке только кольца использования и то, что включено выше. Заголовки окон, имена файлов и сетевые адреса в неё никогда не попадают.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="134"/>
        <source>Copy image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="137"/>
        <source>Save image…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="173"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="183"/>
        <source>Couldn&apos;t create the image</source>
        <translation>Не удалось создать изображение</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="176"/>
        <source>Couldn&apos;t save the image</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="178"/>
        <source>Image saved</source>
        <translation>Изображение сохранено</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="190"/>
        <source>Couldn&apos;t copy the image</source>
        <translation>Не удалось скопировать изображение</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="192"/>
        <source>Copied to the clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
</context>
<context>
    <name>qel::FindingCard</name>
    <message>
        <location filename="../../Sheets/Reports/FindingCard.cpp" line="56"/>
        <source>View</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/FindingCard.cpp" line="58"/>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>qel::GPUHiveView</name>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="36"/>
        <source>GPU usage</source>
        <translation>Загрузка GPU</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="43"/>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="78"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>qel::GPUPage</name>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="120"/>
        <source>The more cells lit, the busier the GPU. The outer ring is the last 60 seconds, with now at the top.
The system doesn&apos;t report per-core or per-app GPU usage, so only the overall figure is shown.</source>
        <translation>Чем больше ячеек горит, тем сильнее загружен GPU. Внешнее кольцо — последние 60 секунд, текущий момент вверху.
Система не сообщает загрузку GPU по ядрам или приложениям, поэтому показана только общая цифра.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="132"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="146"/>
        <source>GPU memory</source>
        <translation>Память GPU</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="147"/>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="148"/>
        <source>Thermal state</source>
        <translation>Тепловое состояние</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="174"/>
        <source>Likely GPU users</source>
        <translation>Вероятные пользователи GPU</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="174"/>
        <source>Apps with the GPU open, by energy</source>
        <translation>Приложения, использующие GPU, по энергии</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="183"/>
        <source>Last 60 seconds</source>
        <translation>Последние 60 секунд</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="183"/>
        <source>Overall usage</source>
        <translation>Общая загрузка</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="191"/>
        <source>Nothing to draw: GPU usage isn&apos;t available.</source>
        <translation>Нечего рисовать: загрузка GPU недоступна.</translation>
    </message>
</context>
<context>
    <name>qel::GainRow</name>
    <message>
        <location filename="../../Pages/Energy/GainRow.cpp" line="37"/>
        <location filename="../../Pages/Energy/GainRow.cpp" line="68"/>
        <source>Quit %@</source>
        <translation>Завершить %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/GainRow.cpp" line="72"/>
        <source>using about %@ W</source>
        <translation>потребляет около %@ W</translation>
    </message>
</context>
<context>
    <name>qel::Glossary</name>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="230"/>
        <source>A page renderer for %@. Each browser tab and each Electron app window has one.</source>
        <translation>Процесс отрисовки страниц %@. Он есть у каждой вкладки браузера и каждого окна Electron-приложения.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="233"/>
        <source>The graphics process for %@. It handles drawing, video and animation.</source>
        <translation>Графический процесс %@. Он отвечает за отрисовку, видео и анимацию.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="235"/>
        <source>A service process for %@. It does one job on its own, such as networking, audio or storage.</source>
        <translation>Служебный процесс %@. Он сам выполняет одну задачу, например сеть, звук или хранение данных.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="239"/>
        <source>A kernel thread: part of the Linux kernel itself, doing work such as writing to disk, reclaiming memory or handling hardware.</source>
        <translation>Поток ядра: часть самого ядра Linux, выполняющая такую работу, как запись на диск, освобождение памяти или работа с оборудованием.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="27"/>
        <source>A program that comes with your Linux system. Qel&apos;s glossary doesn&apos;t describe it yet.</source>
        <translation>Программа из состава вашей системы Linux. В справочнике Qel её описания пока нет.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="15"/>
        <source>The system needs it to run. Don&apos;t quit it.</source>
        <translation>Он нужен системе для работы. Не завершайте его.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="16"/>
        <source>Quitting it logs you out immediately. Don&apos;t quit it.</source>
        <translation>Если его завершить, вы сразу выйдете из сеанса. Не завершайте его.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="17"/>
        <source>High usage is usually temporary and drops back once it finishes.</source>
        <translation>Высокая нагрузка обычно временная и спадает, когда работа закончится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="18"/>
        <source>If it hangs, you can quit it. It restarts automatically.</source>
        <translation>Если он завис, его можно завершить. Он перезапустится автоматически.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="19"/>
        <source>It stops when the backup finishes.</source>
        <translation>Он остановится, когда резервное копирование закончится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="20"/>
        <source>It stops when the installation finishes.</source>
        <translation>Он остановится, когда установка закончится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="21"/>
        <source>If it hangs, force quit it and open it again.</source>
        <translation>Если он завис, завершите его принудительно и откройте снова.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="22"/>
        <source>This is brief and ends within a minute.</source>
        <translation>Это ненадолго и закончится в течение минуты.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="23"/>
        <source>This is brief and ends soon.</source>
        <translation>Это ненадолго и скоро закончится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="24"/>
        <source>High usage means a web page is busy. Closing that tab ends it.</source>
        <translation>Высокая нагрузка означает, что веб-страница занята работой. Закройте эту вкладку, и он завершится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="25"/>
        <source>It reads system data once a second, so its usage should be very low.</source>
        <translation>Он считывает данные системы раз в секунду, поэтому нагрузка от него должна быть очень низкой.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="29"/>
        <source>A file indexer that reads your files so that search can find them. It gets busy after many new files or a system update.</source>
        <translation>Индексатор файлов: читает ваши файлы, чтобы поиск мог их найти. Он активно работает после появления множества новых файлов или обновления системы.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="32"/>
        <source>A file indexing worker that reads file contents one by one.</source>
        <translation>Рабочий процесс индексации: читает содержимое файлов по одному.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="33"/>
        <source>Makes a preview thumbnail of a file for the file manager.</source>
        <translation>Создаёт миниатюры файлов для предпросмотра в файловом менеджере.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="34"/>
        <source>The X display server: it draws every window on screen. Usage rises with large or several displays, many windows and visual effects.</source>
        <translation>Графический сервер X: он отрисовывает все окна на экране. Нагрузка растёт с большими или несколькими дисплеями, множеством окон и визуальными эффектами.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="37"/>
        <source>KDE Plasma&apos;s window manager and compositor: it draws every window on screen. Usage rises with large or several displays, many windows and visual effects.</source>
        <translation>Оконный менеджер и композитор KDE Plasma: он отрисовывает все окна на экране. Нагрузка растёт с большими или несколькими дисплеями, множеством окон и визуальными эффектами.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="40"/>
        <source>The login screen and session manager. It started your desktop session.</source>
        <translation>Экран входа и менеджер сеансов. Именно он запустил ваш сеанс рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="42"/>
        <source>The audio and video server (PipeWire): it mixes the sound of every app and carries screen sharing.</source>
        <translation>Аудио- и видеосервер (PipeWire): он смешивает звук всех приложений и передаёт изображение при демонстрации экрана.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="43"/>
        <source>Installs software updates from your distribution&apos;s package sources.</source>
        <translation>Устанавливает обновления программ из репозиториев вашего дистрибутива.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="45"/>
        <source>A web page in Firefox (or in an app built on it). Each tab, or each site, has one.</source>
        <translation>Веб-страница в Firefox (или в приложении на его основе). Такой процесс есть у каждой вкладки или у каждого сайта.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="228"/>
        <source>It belongs to %@ and ends when you quit %@.</source>
        <translation>Он относится к %@ и завершается, когда вы закрываете %@.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="231"/>
        <source>High usage means a page is busy. Closing that tab or window ends it.</source>
        <translation>Высокая нагрузка означает, что страница занята работой. Закройте эту вкладку или окно, и он завершится.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="244"/>
        <source>Qel&apos;s glossary doesn&apos;t include this process. Judging by its path, it doesn&apos;t come from your distribution&apos;s packages.</source>
        <translation>Этого процесса нет в справочнике Qel. Судя по пути, он установлен не из пакетов вашего дистрибутива.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="246"/>
        <source>If you&apos;re not sure what it is, look it up online before deciding whether to quit it.</source>
        <translation>Если не уверены, что это, поищите в интернете, прежде чем решать, завершать ли его.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="250"/>
        <source>A helper process for %@.</source>
        <translation>Вспомогательный процесс %@.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="251"/>
        <source>Part of %@. Qel&apos;s glossary doesn&apos;t describe this process yet.</source>
        <translation>Часть %@. В справочнике Qel описания этого процесса пока нет.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="254"/>
        <source>This is the main process of %@.</source>
        <translation>Это главный процесс %@.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="255"/>
        <source>If usage is high, first check whether it is working on something (exporting, syncing, compiling and so on).</source>
        <translation>Если нагрузка высокая, сначала проверьте, не занято ли оно чем-то (экспортом, синхронизацией, компиляцией и т. п.).</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="261"/>
        <source>what is the %@ process on Linux</source>
        <translation>что за процесс %@ в Linux</translation>
    </message>
</context>
<context>
    <name>qel::GpuUserList</name>
    <message>
        <location filename="../../Pages/GPU/GpuUserList.cpp" line="47"/>
        <source>Front</source>
        <translation>Активное</translation>
    </message>
</context>
<context>
    <name>qel::IncidentChart</name>
    <message>
        <location filename="../../Sheets/Reports/IncidentChart.cpp" line="63"/>
        <source>CPU usage over the last 60 seconds</source>
        <translation>Загрузка CPU за последние 60 секунд</translation>
    </message>
</context>
<context>
    <name>qel::IncidentSheet</name>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="65"/>
        <source>What just happened</source>
        <translation>Что было</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="79"/>
        <source>60 s ago</source>
        <translation>60 с назад</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="83"/>
        <source>Pressed at %@</source>
        <translation>Нажато в %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="132"/>
        <source>View</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="134"/>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>qel::InsightEngine</name>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="110"/>
        <source>Not enough history yet</source>
        <translation>Пока мало истории</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="111"/>
        <source>Qel just started. In a few seconds it can replay what happened.</source>
        <translation>Qel только что запущен. Через несколько секунд он сможет показать, что произошло.</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="121"/>
        <source>%@ pushed the CPU to %@ %@</source>
        <translation>%@ нагрузил CPU до %@ %@</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="123"/>
        <source>Memory is tight and the system is compressing it</source>
        <translation>Памяти мало, и система её сжимает</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="124"/>
        <source>Memory is tight and the system is using swap</source>
        <translation>Памяти мало, и система использует подкачку</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="125"/>
        <source>Memory is tight</source>
        <translation>Памяти мало</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="127"/>
        <source>The disk is reading and writing heavily</source>
        <translation>Диск интенсивно читает и записывает</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="129"/>
        <source>%@ briefly maxed out one core</source>
        <translation>%@ ненадолго занял одно ядро целиком</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="131"/>
        <source>Nothing unusual in the last %@ s</source>
        <translation>За последние %@ с ничего необычного</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="134"/>
        <source>CPU peaked at %@ (%@) and averaged %@ over these %@ s.</source>
        <translation>Пик CPU — %@ (%@), в среднем %@ за эти %@ с.</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="137"/>
        <source>%@ peaked at %@% (100% is one full core) and averaged %@%.</source>
        <translation>Пик %@ — %@% (100% — одно ядро целиком), в среднем %@%.</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="140"/>
        <source>Memory pressure peaked at %@%. When memory runs short, switching apps gets noticeably slower.</source>
        <translation>Пик нагрузки на память — %@%. Когда памяти не хватает, переключение между приложениями заметно замедляется.</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="142"/>
        <source>Disk activity peaked at %@.</source>
        <translation>Пик активности диска — %@.</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="144"/>
        <source>If things felt slow just now, an app may have been waiting on the network or on another program. That doesn&apos;t show up as CPU usage.</source>
        <translation>Если только что всё тормозило, возможно, приложение ждало сеть или другую программу. Это не отображается как загрузка CPU.</translation>
    </message>
</context>
<context>
    <name>qel::LicensesSheet</name>
    <message>
        <location filename="../../Sheets/LicensesSheet.cpp" line="34"/>
        <source>Open Source Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
</context>
<context>
    <name>qel::LiveState</name>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="28"/>
        <source>Normal</source>
        <translation>Нормальное</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="29"/>
        <source>Warm</source>
        <translation>Тёплое</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="30"/>
        <source>Hot</source>
        <translation>Горячее</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="31"/>
        <source>Overheating</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="33"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>qel::MemPage</name>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="93"/>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="98"/>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="99"/>
        <source>Pressure</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="100"/>
        <source>Swap</source>
        <translation>Подкачка</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="112"/>
        <source>Each bubble is a process, sized by the memory it uses. Click a bubble for details or to quit it. The outer ring is memory pressure.</source>
        <translation>Каждый пузырь — процесс, его размер зависит от занятой памяти. Нажмите на пузырь, чтобы узнать подробности или завершить процесс. Внешнее кольцо — нагрузка на память.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="129"/>
        <location filename="../../Pages/Memory/MemPage.cpp" line="198"/>
        <source>Memory breakdown</source>
        <translation>Состав памяти</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="148"/>
        <source>App memory</source>
        <translation>Память приложений</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="149"/>
        <source>Kernel &amp; locked</source>
        <translation>Ядро и закреплённая</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="150"/>
        <source>Compressed</source>
        <translation>Сжато</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="151"/>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="169"/>
        <source>Memory pressure</source>
        <translation>Нагрузка на память</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="198"/>
        <source>%@ total</source>
        <translation>Всего: %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="206"/>
        <source>%@%. %@</source>
        <translation>%@%. %@</translation>
    </message>
</context>
<context>
    <name>qel::MemoryAdviceCard</name>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="77"/>
        <source>Memory is tight</source>
        <translation>Памяти мало</translation>
    </message>
</context>
<context>
    <name>qel::MemoryAdviceRow</name>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="44"/>
        <source>Memory keeps growing. Reopening it frees the memory.</source>
        <translation>Память продолжает расти. Повторный запуск освободит её.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="50"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="63"/>
        <source>Using %@, %@</source>
        <translation>Использует %@, %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="64"/>
        <source>Quit %@</source>
        <translation>Завершить %@</translation>
    </message>
</context>
<context>
    <name>qel::MemoryChart</name>
    <message>
        <location filename="../../Processes/MemoryChart.cpp" line="54"/>
        <source>Memory, last 30 days</source>
        <translation>Память, последние 30 дней</translation>
    </message>
</context>
<context>
    <name>qel::MenuBar</name>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="323"/>
        <source>Show panel</source>
        <translation>Показать панель</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="324"/>
        <source>Open Qel</source>
        <translation>Открыть Qel</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="325"/>
        <source>What just happened</source>
        <translation>Что было</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="407"/>
        <source>Qel keeps running while its window is closed, and usually waits in the tray. This desktop has no tray, so the window was minimised instead. To end Qel, choose Quit (Ctrl+Q).</source>
        <translation>Qel продолжает работать, когда его окно закрыто, и обычно ждёт в трее. На этом рабочем столе нет трея, поэтому окно было свёрнуто. Чтобы завершить Qel, выберите «Выход» (Ctrl+Q).</translation>
    </message>
</context>
<context>
    <name>qel::MenuBarPanel</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuBarPanel.cpp" line="51"/>
        <source>Qel panel</source>
        <translation>Панель Qel</translation>
    </message>
</context>
<context>
    <name>qel::MenuCell</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuCell.cpp" line="37"/>
        <source>View %@</source>
        <translation>Открыть %@</translation>
    </message>
</context>
<context>
    <name>qel::MenuPanel</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="127"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="165"/>
        <source>Top processes</source>
        <translation>Топ процессов</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="166"/>
        <source>Hover to quit</source>
        <translation>Наведите, чтобы завершить</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="129"/>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="131"/>
        <source>Bluetooth devices</source>
        <translation>Устройства Bluetooth</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="325"/>
        <source>Scroll horizontally to see more devices.</source>
        <translation>Прокрутите по горизонтали, чтобы увидеть другие устройства.</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="330"/>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="506"/>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="344"/>
        <source>Quiet mode</source>
        <translation>Тихий режим</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="345"/>
        <source>Keep awake</source>
        <translation>Не спать</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="346"/>
        <source>Pause alerts</source>
        <translation>Приостановить оповещения</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="375"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="377"/>
        <source>What just happened</source>
        <translation>Что было</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="379"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="381"/>
        <source>Open Qel</source>
        <translation>Открыть Qel</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="261"/>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="455"/>
        <source>Load %.2f</source>
        <translation>Нагрузка %.2f</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="266"/>
        <source>Measured</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="266"/>
        <source>Process sum</source>
        <translation>Сумма процессов</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="464"/>
        <source>Thermal</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="464"/>
        <source>System thermal state</source>
        <translation>Тепловое состояние системы</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="465"/>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="468"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="468"/>
        <source>Memory %@</source>
        <translation>Память %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="470"/>
        <source>Disk free</source>
        <translation>Своб. на диске</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="471"/>
        <source>%@ total</source>
        <translation>Всего: %@</translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="495"/>
        <source>%n apps online</source>
        <translation>
            <numerusform>%n приложение в сети</numerusform>
            <numerusform>%n приложения в сети</numerusform>
            <numerusform>%n приложений в сети</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="497"/>
        <source>Per-app traffic unavailable</source>
        <translation>Трафик по приложениям недоступен</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="502"/>
        <source>Local %@</source>
        <translation>Локальный %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="506"/>
        <source>No local address</source>
        <translation>Нет локального адреса</translation>
    </message>
</context>
<context>
    <name>qel::MetricRow</name>
    <message>
        <location filename="../../Window/Overview/MetricRow.cpp" line="34"/>
        <source>View %@</source>
        <translation>Открыть %@</translation>
    </message>
</context>
<context>
    <name>qel::MiniRing</name>
    <message>
        <location filename="../../MenuBar/Panel/MiniRing.cpp" line="50"/>
        <source>CPU and memory over the last 60 seconds</source>
        <translation>CPU и память за последние 60 секунд</translation>
    </message>
</context>
<context>
    <name>qel::NetAddressCard</name>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>Local address</source>
        <translation>Локальный адрес</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>No local address</source>
        <translation>Нет локального адреса</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="58"/>
        <source>Data is moving, but no network interface has an IPv4 address.</source>
        <translation>Данные передаются, но ни у одного сетевого интерфейса нет IPv4-адреса.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="59"/>
        <source>No network interface with an IP address was found.</source>
        <translation>Сетевой интерфейс с IP-адресом не найден.</translation>
    </message>
</context>
<context>
    <name>qel::NetCard</name>
    <message>
        <location filename="../../Pages/Network/NetCard.cpp" line="61"/>
        <source>↓ %@  ↑ %@</source>
        <translation>↓ %@  ↑ %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetCard.cpp" line="62"/>
        <source>%@ in total</source>
        <translation>Всего %@</translation>
    </message>
</context>
<context>
    <name>qel::NetPage</name>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="51"/>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="61"/>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="62"/>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="55"/>
        <location filename="../../Pages/Network/NetPage.cpp" line="130"/>
        <source>Upload %@</source>
        <translation>Отдача %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="63"/>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/NetPage.cpp" line="63"/>
        <location filename="../../Pages/Network/NetPage.cpp" line="135"/>
        <source>%n apps</source>
        <translation>
            <numerusform>%n приложение</numerusform>
            <numerusform>%n приложения</numerusform>
            <numerusform>%n приложений</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="95"/>
        <source>Every account&apos;s processes, as Qel runs as root. Scroll sideways for more.</source>
        <translation>Процессы всех учётных записей, так как Qel запущен от имени root. Прокрутите вбок, чтобы увидеть больше.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="97"/>
        <source>Who&apos;s online</source>
        <translation>Кто в сети</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="96"/>
        <source>Only processes under your account. Scroll sideways for more.</source>
        <translation>Только процессы вашей учётной записи. Прокрутите вбок, чтобы увидеть больше.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="139"/>
        <source>Each dot is an app that is online. Bigger dots have more traffic right now. Dots closer to the center have more total traffic. Click one for details. Per-app figures count TCP only, and leave out traffic within this computer.</source>
        <translation>Каждая точка — приложение в сети. Чем больше точка, тем больше у него трафика сейчас. Чем ближе точка к центру, тем больше общий трафик. Нажмите на точку, чтобы узнать подробности. Трафик по приложениям учитывает только TCP и не включает обмен внутри этого компьютера.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="142"/>
        <source>Per-app traffic isn&apos;t available (the system&apos;s socket statistics can&apos;t be read), so only whole-computer upload and download are shown.</source>
        <translation>Трафик по приложениям недоступен (не удаётся прочитать статистику сокетов системы), поэтому показаны только общие отдача и загрузка компьютера.</translation>
    </message>
</context>
<context>
    <name>qel::NoTameRules</name>
    <message>
        <location filename="../../Sheets/Settings/NoTameRules.cpp" line="18"/>
        <source>When not in front</source>
        <translation>В фоне</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/NoTameRules.cpp" line="20"/>
        <source>No rules yet. In the details of any process, you can set its app to slow down or pause when it is not in front.</source>
        <translation>Правил пока нет. В подробностях любого процесса можно сделать так, чтобы его приложение замедлялось или приостанавливалось в фоне.</translation>
    </message>
</context>
<context>
    <name>qel::OtherMarkRow</name>
    <message>
        <location filename="../../Sheets/Reports/OtherMarkRow.cpp" line="49"/>
        <source>peak %@</source>
        <translation>пик %@</translation>
    </message>
</context>
<context>
    <name>qel::OverviewPage</name>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="316"/>
        <source>Replay 60 s</source>
        <translation>Повтор 60 с</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="331"/>
        <source>View summary</source>
        <translation>Открыть итоги</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="436"/>
        <source>This moment is inside “%@”.</source>
        <translation>Этот момент входит в «%@».</translation>
    </message>
</context>
<context>
    <name>qel::PanelBatteryCell</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelBatteryCell.cpp" line="51"/>
        <source>Battery %@%</source>
        <translation>Батарея %@%</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelBatteryCell.cpp" line="54"/>
        <source>%@ battery low</source>
        <translation>%@: низкий заряд</translation>
    </message>
</context>
<context>
    <name>qel::PanelProcRow</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="64"/>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="116"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="63"/>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="120"/>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>qel::PanelToggle</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="30"/>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="42"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="42"/>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>qel::PortEndButton</name>
    <message>
        <location filename="../../Pages/Network/PortEndButton.cpp" line="16"/>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>qel::PortHints</name>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="9"/>
        <source>SSH remote login</source>
        <translation>Удалённый вход по SSH</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="10"/>
        <source>Web server</source>
        <translation>Веб-сервер</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="11"/>
        <source>Web server (HTTPS)</source>
        <translation>Веб-сервер (HTTPS)</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="12"/>
        <source>SQL Server database</source>
        <translation>База данных SQL Server</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="13"/>
        <location filename="../../Samplers/PortHints.cpp" line="16"/>
        <location filename="../../Samplers/PortHints.cpp" line="22"/>
        <location filename="../../Samplers/PortHints.cpp" line="25"/>
        <source>Common dev server port</source>
        <translation>Типичный порт сервера разработки</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="14"/>
        <source>MySQL database</source>
        <translation>База данных MySQL</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="15"/>
        <source>Angular dev server</source>
        <translation>Сервер разработки Angular</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="17"/>
        <source>Vite dev server</source>
        <translation>Сервер разработки Vite</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="18"/>
        <source>PostgreSQL database</source>
        <translation>База данных PostgreSQL</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="19"/>
        <source>Screen sharing (VNC)</source>
        <translation>Общий доступ к экрану (VNC)</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="20"/>
        <source>Redis</source>
        <translation>Redis</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="21"/>
        <source>AirPlay receiver</source>
        <translation>Приёмник AirPlay</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="23"/>
        <source>Common web service port</source>
        <translation>Типичный порт веб-сервиса</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="24"/>
        <source>Jupyter notebook</source>
        <translation>Блокнот Jupyter</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="26"/>
        <source>Elasticsearch</source>
        <translation>Elasticsearch</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="27"/>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="28"/>
        <source>MongoDB database</source>
        <translation>База данных MongoDB</translation>
    </message>
</context>
<context>
    <name>qel::PortRow</name>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="83"/>
        <source>End %@, which is using port %@</source>
        <translation>Завершить %@, занимающий порт %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="91"/>
        <source>Listening on all network interfaces: other devices on the same network can connect to this port.</source>
        <translation>Слушает на всех сетевых интерфейсах: другие устройства в той же сети могут подключиться к этому порту.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="93"/>
        <source>Listening on 127.0.0.1 only: only this computer can connect.</source>
        <translation>Слушает только на 127.0.0.1: подключиться может только этот компьютер.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="121"/>
        <source>Open to LAN</source>
        <translation>Открыт в LAN</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="121"/>
        <source>This computer only</source>
        <translation>Только этот компьютер</translation>
    </message>
</context>
<context>
    <name>qel::PortsPanel</name>
    <message>
        <location filename="../../Pages/Network/PortsPanel.cpp" line="60"/>
        <source>Listening ports</source>
        <translation>Прослушиваемые порты</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortsPanel.cpp" line="67"/>
        <source>Port or process</source>
        <translation>Порт или процесс</translation>
    </message>
</context>
<context>
    <name>qel::PosterPreview</name>
    <message>
        <location filename="../../Sheets/Export/PosterPreview.cpp" line="15"/>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
</context>
<context>
    <name>qel::ProcessDetail</name>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="118"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="118"/>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="372"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="211"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="212"/>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="214"/>
        <source>Disk I/O</source>
        <translation>Ввод-вывод диска</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="215"/>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="221"/>
        <source>CPU, since this panel opened</source>
        <translation>CPU с момента открытия панели</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="245"/>
        <source>This is a system process: a kernel thread or a service run by another user, such as root. Ending it could freeze or restart the system, so Qel doesn&apos;t offer to end it. High usage usually drops back within a few minutes.</source>
        <translation>Это системный процесс: поток ядра или служба другого пользователя, например root. Его завершение может привести к зависанию или перезапуску системы, поэтому Qel не предлагает его завершить. Высокая нагрузка обычно спадает за несколько минут.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="255"/>
        <source>This process runs your desktop session. Ending it could log you out or freeze the screen, so Qel doesn&apos;t offer to end it.</source>
        <translation>Этот процесс обслуживает ваш сеанс рабочего стола. Его завершение может привести к выходу из сеанса или зависанию экрана, поэтому Qel не предлагает его завершить.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="261"/>
        <source>Quitting closes %@. Unsaved changes may be lost.</source>
        <translation>Завершение закроет %@. Несохранённые изменения могут быть потеряны.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="265"/>
        <source>End %@</source>
        <translation>Завершить %@</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="268"/>
        <location filename="../../Processes/ProcessDetail.cpp" line="278"/>
        <source>Force Quit</source>
        <translation>Завершить принудительно</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="277"/>
        <source>Force quit %@?</source>
        <translation>Принудительно завершить %@?</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="278"/>
        <source>It stops at once, without a chance to save. Unsaved changes are lost.</source>
        <translation>Процесс остановится сразу, без возможности сохранить. Несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="363"/>
        <source>This process has ended</source>
        <translation>Этот процесс завершился</translation>
    </message>
</context>
<context>
    <name>qel::ProcessNoteView</name>
    <message>
        <location filename="../../Processes/ProcessNoteView.cpp" line="36"/>
        <source>What is this</source>
        <translation>Что это</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessNoteView.cpp" line="48"/>
        <source>Look up this process online</source>
        <translation>Найти этот процесс в интернете</translation>
    </message>
</context>
<context>
    <name>qel::ProcessState</name>
    <message>
        <location filename="../../Store/Parts/ProcessState.cpp" line="77"/>
        <source>Process %@</source>
        <translation>Процесс %@</translation>
    </message>
</context>
<context>
    <name>qel::ProcessTable</name>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="104"/>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="113"/>
        <source>By CPU</source>
        <translation>По CPU</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="113"/>
        <source>By memory</source>
        <translation>По памяти</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="115"/>
        <source>Search processes</source>
        <translation>Поиск процессов</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ProcessTable.cpp" line="47"/>
        <source>%n processes, %@ of them yours</source>
        <translation>
            <numerusform>%n процесс, ваших: %@</numerusform>
            <numerusform>%n процесса, ваших: %@</numerusform>
            <numerusform>%n процессов, ваших: %@</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="246"/>
        <source>Reading processes…</source>
        <translation>Чтение процессов…</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="247"/>
        <source>No process has “%@” in its name. Try another word, or clear the search field.</source>
        <translation>Нет процесса с «%@» в имени. Попробуйте другое слово или очистите поле поиска.</translation>
    </message>
</context>
<context>
    <name>qel::ProfileView</name>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="59"/>
        <source>Not enough history yet</source>
        <translation>Пока мало истории</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="59"/>
        <source>The profile fills in after Qel has seen this app on two different days.</source>
        <translation>Профиль заполнится, когда Qel увидит это приложение в два разных дня.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="77"/>
        <source>Memory, last 30 days</source>
        <translation>Память, последние 30 дней</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="80"/>
        <source>Dashed line: updated to %@</source>
        <translation>Пунктир: обновление до %@</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="98"/>
        <source>When it is most active</source>
        <translation>Когда наиболее активно</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="116"/>
        <source>CPU while running, average</source>
        <translation>CPU во время работы, в среднем</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="117"/>
        <source>Memory, average</source>
        <translation>Память, в среднем</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="118"/>
        <source>Share of all apps&apos; energy</source>
        <translation>Доля энергии всех приложений</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="119"/>
        <source>Days it ran</source>
        <translation>Дней в работе</translation>
    </message>
</context>
<context>
    <name>qel::ReportSheet</name>
    <message>
        <location filename="../../Sheets/Reports/ReportSheet.cpp" line="72"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>qel::Ring</name>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="115"/>
        <source>Asleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="145"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="146"/>
        <source>6:00</source>
        <translation>6:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="147"/>
        <source>12:00</source>
        <translation>12:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="148"/>
        <source>18:00</source>
        <translation>18:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="153"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="154"/>
        <source>45 s ago</source>
        <translation>45 с назад</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="155"/>
        <source>30 s ago</source>
        <translation>30 с назад</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="156"/>
        <source>15 s ago</source>
        <translation>15 с назад</translation>
    </message>
</context>
<context>
    <name>qel::RingControls</name>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="56"/>
        <source>60 s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="56"/>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="63"/>
        <source>Previous day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="74"/>
        <source>Next day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="48"/>
        <source>Export this day as an image</source>
        <translation>Экспортировать этот день как изображение</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="86"/>
        <location filename="../../Window/Overview/RingControls.cpp" line="88"/>
        <source>Back to now</source>
        <translation>К текущему моменту</translation>
    </message>
</context>
<context>
    <name>qel::RuleRow</name>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="89"/>
        <source>Below</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="89"/>
        <source>Above</source>
        <translation>Выше</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="96"/>
        <source>%@ threshold</source>
        <translation>Порог %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="109"/>
        <source>for</source>
        <translation>на</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="112"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>qel::Rules</name>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Whole computer</source>
        <translation>Весь компьютер</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <source>CPU busy for a long time</source>
        <translation>CPU долго занят</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <source>Overall usage stays above the threshold for a while</source>
        <translation>Общая загрузка какое-то время держится выше порога</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <source>High memory pressure</source>
        <translation>Высокая нагрузка на память</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <source>Memory pressure stays above the threshold for a while</source>
        <translation>Нагрузка на память какое-то время держится выше порога</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Low disk space</source>
        <translation>Мало места на диске</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Free space on the system disk falls below the threshold</source>
        <translation>Свободное место на системном диске падает ниже порога</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Temperature and battery</source>
        <translation>Температура и батарея</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <source>Computer overheating</source>
        <translation>Компьютер перегревается</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <source>The thermal state becomes Hot or Overheating</source>
        <translation>Тепловое состояние становится «Горячее» или «Перегрев»</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Low battery</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Only checked on battery power</source>
        <translation>Проверяется только при работе от батареи</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>Single process</source>
        <translation>Один процесс</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>A process hogs the CPU for a long time</source>
        <translation>Процесс долго занимает CPU</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>One process stays above the threshold for a while</source>
        <translation>Один процесс какое-то время держится выше порога</translation>
    </message>
</context>
<context>
    <name>qel::SettingsSheet</name>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="66"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="90"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="123"/>
        <source>Changes apply immediately and are saved automatically.</source>
        <translation>Изменения применяются сразу и сохраняются автоматически.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="140"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>qel::SettingsState</name>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="59"/>
        <source>The settings could not be saved: %@ would grow past 1 MB, more than Qel reads back. The changes hold until Qel quits.</source>
        <translation>Не удалось сохранить настройки: %@ превысил бы 1 МБ — больше, чем Qel читает. Изменения действуют до выхода из Qel.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="70"/>
        <source>The settings file could not be read. It was kept as %@ and the settings start from their defaults.</source>
        <translation>Не удалось прочитать файл настроек. Он сохранён как %@, настройки сброшены на значения по умолчанию.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="73"/>
        <source>The settings file %@ can&apos;t be read (%@). The settings start from their defaults and changes are not saved, so the file stays as it is.</source>
        <translation>Не удаётся прочитать файл настроек %@ (%@). Настройки начинаются со значений по умолчанию, изменения не сохраняются, и файл остаётся как есть.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="104"/>
        <source>Mem </source>
        <translation>Пам </translation>
    </message>
</context>
<context>
    <name>qel::ShownDayState</name>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="31"/>
        <source>CPU averaged %@ over these 10 minutes and peaked at %@.</source>
        <translation>За эти 10 минут CPU в среднем %@, пик — %@.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="34"/>
        <source> The top process at the time was %@ (%@%).</source>
        <translation> Больше всех тогда нагружал процесс %@ (%@%).</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="35"/>
        <source>CPU busy</source>
        <translation>CPU занят</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="39"/>
        <source>Memory is tight</source>
        <translation>Памяти мало</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="40"/>
        <source>Memory pressure averaged %@% over these 10 minutes, with %@ in use.</source>
        <translation>Нагрузка на память за эти 10 минут в среднем %@%, занято %@.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="111"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="113"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="128"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="114"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="129"/>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="177"/>
        <source>%@, daily average</source>
        <translation>%@, в среднем за день</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="180"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="184"/>
        <source>%@ s ago</source>
        <translation>%@ с назад</translation>
    </message>
</context>
<context>
    <name>qel::SleepBatteryChart</name>
    <message>
        <location filename="../../Sheets/Reports/SleepBatteryChart.cpp" line="64"/>
        <source>Battery level while asleep</source>
        <translation>Заряд батареи во время сна</translation>
    </message>
</context>
<context>
    <name>qel::SleepLine</name>
    <message>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="39"/>
        <source>View sleep report</source>
        <translation>Открыть отчёт о сне</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="57"/>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="68"/>
        <source>View</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>qel::SleepNote</name>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="39"/>
        <source>View sleep report</source>
        <translation>Открыть отчёт о сне</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="60"/>
        <source>%@  %@</source>
        <translation>%@  %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="66"/>
        <source>Asleep from %@ to %@</source>
        <translation>Сон с %@ до %@</translation>
    </message>
</context>
<context>
    <name>qel::SleepReport</name>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="33"/>
        <source>A sleep this long usually uses about %@%. This one used %@%.</source>
        <translation>Сон такой длительности обычно расходует около %@%. Этот израсходовал %@%.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="57"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="58"/>
        <source>Preventing sleep when the lid closed: %@</source>
        <translation>Препятствует сну при закрытой крышке: %@</translation>
    </message>
</context>
<context>
    <name>qel::SleepRowButton</name>
    <message>
        <location filename="../../MenuBar/Panel/SleepRowButton.cpp" line="42"/>
        <source>View sleep report</source>
        <translation>Открыть отчёт о сне</translation>
    </message>
</context>
<context>
    <name>qel::SleepSheet</name>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="70"/>
        <source>Sleep report</source>
        <translation>Отчёт о сне</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="71"/>
        <source>Linux logs when the computer slept and woke, but not which app asked it to wake.</source>
        <translation>Linux записывает, когда компьютер засыпал и просыпался, но не какое приложение его разбудило.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="89"/>
        <source>Asleep from %@ to %@</source>
        <translation>Сон с %@ до %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="101"/>
        <source>Time asleep</source>
        <translation>Время сна</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="102"/>
        <source>Battery used</source>
        <translation>Израсходовано заряда</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="103"/>
        <source>Wakes</source>
        <translation>Пробуждения</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="133"/>
        <source>What woke it</source>
        <translation>Что разбудило</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="136"/>
        <source>Linux does not log dark wakes, so no wakes are listed for this sleep.</source>
        <translation>Linux не записывает тёмные пробуждения, поэтому для этого сна пробуждения не указаны.</translation>
    </message>
</context>
<context>
    <name>qel::SleepState</name>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="116"/>
        <source>Saving the day before sleep</source>
        <translation>Сохранение дня перед сном</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="266"/>
        <source>Slept %@</source>
        <translation>Сон: %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="268"/>
        <source>battery −%@%</source>
        <translation>батарея −%@%</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="269"/>
        <source>wakes: %@</source>
        <translation>пробуждения: %@</translation>
    </message>
</context>
<context>
    <name>qel::StarMapView</name>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="46"/>
        <source>Network star map</source>
        <translation>Звёздная карта сети</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/StarMapView.cpp" line="48"/>
        <location filename="../../Pages/Network/StarMapView.cpp" line="55"/>
        <source>%n apps online</source>
        <translation>
            <numerusform>%n приложение в сети</numerusform>
            <numerusform>%n приложения в сети</numerusform>
            <numerusform>%n приложений в сети</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="126"/>
        <location filename="../../Pages/Network/StarMapView.cpp" line="140"/>
        <source>This computer</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="161"/>
        <source>No app has a TCP connection right now</source>
        <translation>Сейчас ни у одного приложения нет TCP-соединений</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="162"/>
        <source>None of your apps has a TCP connection right now</source>
        <translation>Сейчас ни у одного вашего приложения нет TCP-соединений</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="160"/>
        <source>Per-app traffic unavailable</source>
        <translation>Трафик по приложениям недоступен</translation>
    </message>
</context>
<context>
    <name>qel::Store</name>
    <message>
        <location filename="../../Store/Store.cpp" line="119"/>
        <location filename="../../Store/Store.cpp" line="129"/>
        <source>History could not be erased</source>
        <translation>Не удалось стереть историю</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="142"/>
        <source>History erased</source>
        <translation>История стёрта</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="143"/>
        <source>History erased, but traces of it may remain in the file: %@</source>
        <translation>История стёрта, но её следы могут остаться в файле: %@</translation>
    </message>
    <message>
        <location filename="../../Store/Tick.cpp" line="83"/>
        <source>Process %@</source>
        <translation>Процесс %@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="160"/>
        <source>The history file could not be used. It was kept as %@ and a new one started.</source>
        <translation>Файл истории нельзя использовать. Он сохранён как %@, начат новый.</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="164"/>
        <source>History is not saved this run: the history file is from a newer version of Qel and is left as it is.</source>
        <translation>В этом сеансе история не сохраняется: файл истории создан более новой версией Qel и оставлен без изменений.</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="167"/>
        <source>History can&apos;t be saved: %@</source>
        <translation>Историю нельзя сохранить: %@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="170"/>
        <source>History can&apos;t be saved for now: %@. Qel keeps it and saves it once the disk has room again.</source>
        <translation>Историю сейчас не удаётся сохранить: %@. Qel хранит её и сохранит, как только на диске снова появится место.</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="175"/>
        <source>History could not be saved: %@</source>
        <translation>Не удалось сохранить историю: %@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="178"/>
        <source>History could not be read: %@</source>
        <translation>Не удалось прочитать историю: %@</translation>
    </message>
</context>
<context>
    <name>qel::StretchButton</name>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="54"/>
        <source>Mark a stretch</source>
        <translation>Отметить отрезок</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="55"/>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="56"/>
        <source>End this stretch and see its summary</source>
        <translation>Завершить отрезок и посмотреть итоги</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="57"/>
        <source>Mark a stretch of time: Qel sums up what happened between start and end</source>
        <translation>Отметить отрезок времени: Qel подведёт итоги того, что происходило от начала до конца</translation>
    </message>
</context>
<context>
    <name>qel::StretchSheet</name>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="67"/>
        <source>Marks stay on the outside of the ring so you can look back.</source>
        <translation>Отметки остаются снаружи кольца, чтобы к ним можно было вернуться.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="88"/>
        <source>Name this stretch</source>
        <translation>Назовите отрезок</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="103"/>
        <source>CPU peak</source>
        <translation>Пик CPU</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="104"/>
        <source>CPU average</source>
        <translation>CPU в среднем</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="105"/>
        <source>Energy used</source>
        <translation>Израсходовано энергии</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="113"/>
        <source>CPU usage during this stretch</source>
        <translation>Загрузка CPU за этот отрезок</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="122"/>
        <source>Who used the most</source>
        <translation>Кто потратил больше всех</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="136"/>
        <source>Other marks that day</source>
        <translation>Другие отметки в тот день</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="155"/>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="159"/>
        <source>Delete this mark</source>
        <translation>Удалить отметку</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="158"/>
        <source>Delete this mark?</source>
        <translation>Удалить отметку?</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="159"/>
        <source>This can&apos;t be undone.</source>
        <translation>Это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>qel::StretchState</name>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="35"/>
        <source>Marking started. Click End when you&apos;re done.</source>
        <translation>Отметка начата. Нажмите «Завершить», когда закончите.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="54"/>
        <source>Marked at %@</source>
        <translation>Отмечено в %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="100"/>
        <source>Mark deleted</source>
        <translation>Отметка удалена</translation>
    </message>
</context>
<context>
    <name>qel::TameControl</name>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="85"/>
        <source>When not in front</source>
        <translation>В фоне</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Leave alone</source>
        <translation>Не трогать</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Slow down</source>
        <translation>Замедлить</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
</context>
<context>
    <name>qel::TameRuleRow</name>
    <message>
        <location filename="../../Sheets/Settings/TameRuleRow.cpp" line="38"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>qel::TameRulesSection</name>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="29"/>
        <source>When not in front</source>
        <translation>В фоне</translation>
    </message>
</context>
<context>
    <name>qel::TamingState</name>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="27"/>
        <source>Background priority restored</source>
        <translation>Приоритет восстановлен</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="31"/>
        <location filename="../../Store/Parts/TamingState.cpp" line="251"/>
        <source>Couldn&apos;t restore the priority of %@</source>
        <translation>Не удалось восстановить приоритет %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="41"/>
        <source>Background work is now throttled</source>
        <translation>Фоновая работа теперь притормаживается</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="59"/>
        <source>Normal sleep restored</source>
        <translation>Обычный сон восстановлен</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="63"/>
        <source>Qel Keep Awake</source>
        <translation>Qel: не спать</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="65"/>
        <source>Couldn&apos;t prevent sleep. This system has no login manager (logind) to ask.</source>
        <translation>Не удалось запретить сон. В этой системе нет менеджера входа (logind), к которому можно обратиться.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="66"/>
        <source>Couldn&apos;t prevent sleep. The system refused the request.</source>
        <translation>Не удалось запретить сон. Система отклонила запрос.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="71"/>
        <source>Won&apos;t sleep when idle for the next 2 hours</source>
        <translation>Не уснёт при простое в ближайшие 2 часа</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="75"/>
        <source>Until %@</source>
        <translation>До %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="76"/>
        <source>No idle sleep for 2 h</source>
        <translation>Без сна при простое 2 ч</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="80"/>
        <source>Throttle heavy work</source>
        <translation>Тормозить тяжёлые задачи</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="81"/>
        <source>%n throttled</source>
        <translation>
            <numerusform>%n приторможен</numerusform>
            <numerusform>%n приторможено</numerusform>
            <numerusform>%n приторможено</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="82"/>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="147"/>
        <source>Quiet mode and taming are idle: this desktop doesn&apos;t tell which app is in front.</source>
        <translation>Тихий режим и правила для фона не действуют: этот рабочий стол не сообщает, какое приложение активно.</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="47"/>
        <source>Force-quit %@</source>
        <translation>Принудительно завершить %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="47"/>
        <source>Ended %@</source>
        <translation>Завершено: %@</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="49"/>
        <source>Force-quit %n processes</source>
        <translation>
            <numerusform>Принудительно завершён %n процесс</numerusform>
            <numerusform>Принудительно завершено %n процесса</numerusform>
            <numerusform>Принудительно завершено %n процессов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="49"/>
        <source>Ended %n processes</source>
        <translation>
            <numerusform>Завершён %n процесс</numerusform>
            <numerusform>Завершено %n процесса</numerusform>
            <numerusform>Завершено %n процессов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="52"/>
        <source>Couldn&apos;t force-quit %@</source>
        <translation>Не удалось принудительно завершить %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="52"/>
        <source>Couldn&apos;t end %@</source>
        <translation>Не удалось завершить %@</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="78"/>
        <source>Asked %@ to quit</source>
        <translation>%@: запрошено завершение</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="80"/>
        <source>Asked %n apps to quit</source>
        <translation>
            <numerusform>Запрошено завершение %n приложения</numerusform>
            <numerusform>Запрошено завершение %n приложений</numerusform>
            <numerusform>Запрошено завершение %n приложений</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="82"/>
        <source>These apps didn&apos;t respond to the quit request</source>
        <translation>Эти приложения не ответили на запрос завершения</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="308"/>
        <source>Removed the rule for %@, but it stays slowed until it restarts</source>
        <translation>Правило для %@ удалено, но приложение останется замедленным до перезапуска</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="309"/>
        <source>Removed the rule for %@</source>
        <translation>Правило для %@ удалено</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="319"/>
        <source>%@ will slow down when it&apos;s not in front</source>
        <translation>%@ будет замедляться в фоне</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="320"/>
        <source>%@ will pause when it&apos;s not in front</source>
        <translation>%@ будет приостанавливаться в фоне</translation>
    </message>
</context>
<context>
    <name>qel::TodayStrip</name>
    <message>
        <location filename="../../MenuBar/Panel/TodayStrip.cpp" line="101"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
</context>
<context>
    <name>qel::TopBar</name>
    <message>
        <location filename="../../Window/TopBar.cpp" line="37"/>
        <source>What just happened</source>
        <translation>Что было</translation>
    </message>
    <message>
        <location filename="../../Window/TopBar.cpp" line="40"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>qel::UpdateNotices</name>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="51"/>
        <source>Update to %@</source>
        <translation>Обновить до %@</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="54"/>
        <source>A new version of Qel is ready. Click to open its download page.</source>
        <translation>Готова новая версия Qel. Нажмите, чтобы открыть страницу загрузки.</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="56"/>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="57"/>
        <source>Qel was updated. See what changed.</source>
        <translation>Qel обновлён. Посмотрите, что изменилось.</translation>
    </message>
</context>
<context>
    <name>qel::Updater</name>
    <message>
        <location filename="../../Updates/Updater.cpp" line="137"/>
        <source>The download page could not be opened: %@</source>
        <translation>Не удалось открыть страницу загрузки: %@</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="193"/>
        <source>Qel could not reach the update feed.</source>
        <translation>Qel не удалось связаться с источником обновлений.</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="192"/>
        <location filename="../../Updates/Updater.cpp" line="195"/>
        <source>The update feed could not be read.</source>
        <translation>Не удалось прочитать источник обновлений.</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="203"/>
        <source>Qel %@ is available.</source>
        <translation>Доступна Qel %@.</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="205"/>
        <source>Qel %@ is the newest version.</source>
        <translation>Qel %@ — самая новая версия.</translation>
    </message>
</context>
<context>
    <name>qel::WakeKind</name>
    <message>
        <location filename="../../History/WakeKind.cpp" line="38"/>
        <source>Scheduled background maintenance</source>
        <translation>Плановое фоновое обслуживание</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="39"/>
        <source>Woken by the network</source>
        <translation>Разбужен по сети</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="40"/>
        <source>Woken by a USB or Bluetooth device</source>
        <translation>Разбужен USB- или Bluetooth-устройством</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="41"/>
        <source>Power adapter plugged in or unplugged</source>
        <translation>Блок питания подключён или отключён</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="42"/>
        <source>Lid opened or a key pressed</source>
        <translation>Открыта крышка или нажата клавиша</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="45"/>
        <source>Woken by the system</source>
        <translation>Разбужен системой</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="51"/>
        <source>A timer set to wake the computer (an RTC alarm, such as a systemd timer with WakeSystem=true) woke it for a moment. “systemctl list-timers” lists the timers; turning off the one that wakes it stops this.</source>
        <translation>Компьютер ненадолго разбудил таймер (будильник RTC, например таймер systemd с WakeSystem=true). Таймеры показывает «systemctl list-timers»; чтобы это прекратилось, отключите таймер, который будит компьютер.</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="55"/>
        <source>Something on the network kept waking the computer (wake-on-LAN or wake-on-WLAN). Turning wake-on-LAN off for the network card, with “ethtool -s &lt;interface&gt; wol d” or in the firmware settings, stops this.</source>
        <translation>Что-то в сети продолжало будить компьютер (wake-on-LAN или wake-on-WLAN). Чтобы это прекратилось, отключите wake-on-LAN для сетевой карты командой «ethtool -s &lt;interface&gt; wol d» или в настройках прошивки.</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="59"/>
        <source>A connected USB or Bluetooth device woke the computer. Unplugging it, or turning the device off overnight, stops this.</source>
        <translation>Компьютер разбудило подключённое USB- или Bluetooth-устройство. Чтобы это прекратилось, отключите его или выключайте на ночь.</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="62"/>
        <source>Plugging in or unplugging the power adapter wakes the computer for a moment. That is normal.</source>
        <translation>Подключение или отключение блока питания ненадолго будит компьютер. Это нормально.</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="64"/>
        <source>Opening the lid or pressing a key wakes the computer. That is normal.</source>
        <translation>Открытие крышки или нажатие клавиши будит компьютер. Это нормально.</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="67"/>
        <source>These wakes came from the firmware or the kernel. The kernel log (“journalctl -k”) and /proc/acpi/wakeup tell which device may be waking the computer.</source>
        <translation>Эти пробуждения вызваны прошивкой или ядром. Журнал ядра («journalctl -k») и /proc/acpi/wakeup подскажут, какое устройство может будить компьютер.</translation>
    </message>
</context>
<context>
    <name>qel::WakeRow</name>
    <message>
        <location filename="../../Pages/Energy/WakeRow.cpp" line="58"/>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>qel::WhatsNewSheet</name>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="88"/>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="28"/>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="52"/>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="29"/>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="53"/>
        <source>%@ s ago</source>
        <translation>%@ с назад</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="28"/>
        <source>used just now</source>
        <translation>использовалось только что</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="29"/>
        <source>unused for %@ min</source>
        <translation>не используется %@ мин</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="30"/>
        <source>unused for %@ h</source>
        <translation>не используется %@ ч</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="33"/>
        <source>not used since Qel started</source>
        <translation>не использовалось с запуска Qel</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="34"/>
        <source>unused for at least %@ min</source>
        <translation>не используется как минимум %@ мин</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="35"/>
        <source>unused for at least %@ h</source>
        <translation>не используется как минимум %@ ч</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="90"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="91"/>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="92"/>
        <source>Load ring</source>
        <translation>Кольцо нагрузки</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="93"/>
        <source>Bars</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="94"/>
        <source>Gauge</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="95"/>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="96"/>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="97"/>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="98"/>
        <source>Dog</source>
        <translation>Собака</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="99"/>
        <source>Slime</source>
        <translation>Слайм</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="100"/>
        <source>Drop</source>
        <translation>Капля</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="101"/>
        <source>Coffee</source>
        <translation>Кофе</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="102"/>
        <source>Newton&apos;s cradle</source>
        <translation>Маятник Ньютона</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="103"/>
        <source>Engine</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="104"/>
        <source>Mochi</source>
        <translation>Моти</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="111"/>
        <source>The Qel logo, turning into the load ring when the CPU is busy</source>
        <translation>Логотип Qel, превращающийся в кольцо нагрузки, когда CPU занят</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="112"/>
        <source>Always the Qel logo</source>
        <translation>Всегда логотип Qel</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="113"/>
        <source>CPU usage over the last 20 seconds, as a ring</source>
        <translation>Загрузка CPU за последние 20 секунд в виде кольца</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="114"/>
        <source>CPU usage over the last 9 seconds, as bars</source>
        <translation>Загрузка CPU за последние 9 секунд в виде столбцов</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="115"/>
        <source>An arc that fills up to the current CPU usage</source>
        <translation>Дуга, заполненная до текущей загрузки CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="116"/>
        <source>CPU usage over the last 20 seconds, as a line</source>
        <translation>Загрузка CPU за последние 20 секунд в виде линии</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="117"/>
        <source>A dot that grows as the CPU gets busier</source>
        <translation>Точка, которая растёт при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="118"/>
        <source>A running cat that speeds up as the CPU gets busier</source>
        <translation>Бегущая кошка, которая ускоряется при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="119"/>
        <source>A running dog that speeds up as the CPU gets busier</source>
        <translation>Бегущая собака, которая ускоряется при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="120"/>
        <source>A slime that stretches faster as the CPU gets busier</source>
        <translation>Слайм, который тянется быстрее при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="121"/>
        <source>A drop that ripples faster as the CPU gets busier</source>
        <translation>Капля, от которой быстрее расходятся круги при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="122"/>
        <source>A cup of coffee that steams faster as the CPU gets busier</source>
        <translation>Чашка кофе, которая парит сильнее при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="123"/>
        <source>A Newton&apos;s cradle that swings faster as the CPU gets busier</source>
        <translation>Маятник Ньютона, который качается быстрее при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="124"/>
        <source>An engine that runs faster as the CPU gets busier</source>
        <translation>Мотор, который работает быстрее при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="125"/>
        <source>A mochi being pounded faster as the CPU gets busier</source>
        <translation>Моти, которое отбивают быстрее при росте нагрузки на CPU</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="17"/>
        <source>Nothing unusual in the last 60 seconds</source>
        <translation>За последние 60 секунд ничего необычного</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="21"/>
        <source>Pressure %@%</source>
        <translation>Давление %@%</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="31"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="35"/>
        <source>This computer has no battery</source>
        <translation>У этого компьютера нет батареи</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="36"/>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="38"/>
        <source>On AC power</source>
        <translation>От сети</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="37"/>
        <source>about %@ left</source>
        <translation>осталось около %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="38"/>
        <source>On battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="44"/>
        <source>Just booted</source>
        <translation>Только что загружен</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="45"/>
        <source>Up %@ h</source>
        <translation>Работает %@ ч</translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="46"/>
        <source>Up %n days</source>
        <translation>
            <numerusform>Работает %n день</numerusform>
            <numerusform>Работает %n дня</numerusform>
            <numerusform>Работает %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="51"/>
        <source>%n things worth a look. Click a dot.</source>
        <translation>
            <numerusform>%n событие стоит внимания. Нажмите на точку.</numerusform>
            <numerusform>%n события стоят внимания. Нажмите на точку.</numerusform>
            <numerusform>%n событий стоят внимания. Нажмите на точку.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="50"/>
        <source>Nothing worth a look yet</source>
        <translation>Пока ничего примечательного</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="82"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="83"/>
        <source>%@ battery low</source>
        <translation>%@: низкий заряд</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="37"/>
        <source>Load average %.2f</source>
        <translation>Средняя нагрузка %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="38"/>
        <source>%@, %@ is using the most</source>
        <translation>%@, больше всех — %@</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="39"/>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="89"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="90"/>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="90"/>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="54"/>
        <source>Whole-computer power, measured by the battery.</source>
        <translation>Мощность всего компьютера, измеренная батареей.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="55"/>
        <source>Measured energy isn&apos;t available. This is estimated from CPU usage.</source>
        <translation>Измеренная энергия недоступна. Это оценка по загрузке CPU.</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="61"/>
        <source>Process %@</source>
        <translation>Процесс %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="83"/>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="41"/>
        <source>GPU usage isn&apos;t available on this computer. It can be read from AMD graphics and from NVIDIA&apos;s driver.</source>
        <translation>Загрузка GPU на этом компьютере недоступна. Её можно узнать у видеокарт AMD и через драйвер NVIDIA.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="44"/>
        <source>The GPU is close to full load. That&apos;s normal while rendering, exporting video or gaming.</source>
        <translation>GPU почти полностью загружен. Это нормально при рендеринге, экспорте видео или в играх.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="45"/>
        <source>The GPU is working, with headroom left.</source>
        <translation>GPU работает, запас ещё есть.</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="46"/>
        <source>The GPU is mostly idle.</source>
        <translation>GPU почти простаивает.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="37"/>
        <source>Memory has run short. Quit the apps using the most first.</source>
        <translation>Памяти не хватает. Сначала завершите приложения, которые занимают больше всего.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="41"/>
        <source>The system is compressing memory. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>Система сжимает память. Если закрыть неиспользуемые приложения, переключение станет плавнее.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="43"/>
        <source>The system is using swap. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>Система использует подкачку. Если закрыть неиспользуемые приложения, переключение станет плавнее.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="46"/>
        <source>Most of the memory is in use. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>Большая часть памяти занята. Если закрыть неиспользуемые приложения, переключение станет плавнее.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="38"/>
        <source>There&apos;s enough memory. Nothing to do.</source>
        <translation>Памяти достаточно. Ничего делать не нужно.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="48"/>
        <source>Quitting these apps you aren&apos;t using frees the most memory.</source>
        <translation>Больше всего памяти освободит закрытие этих неиспользуемых приложений.</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="52"/>
        <source>No background apps worth quitting. Most memory is used by the app you&apos;re using, or by the system.</source>
        <translation>Нет фоновых приложений, которые стоило бы закрыть. Больше всего памяти занимает приложение, которым вы пользуетесь, или система.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="58"/>
        <source>Quit these %n and free about %@</source>
        <translation>
            <numerusform>Закрыть %n приложение и освободить около %@</numerusform>
            <numerusform>Закрыть %n приложения и освободить около %@</numerusform>
            <numerusform>Закрыть %n приложений и освободить около %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/PortList.cpp" line="49"/>
        <source>%n ports, %@ open to the local network</source>
        <translation>
            <numerusform>%n порт, открыто для локальной сети:&#xa0;%@</numerusform>
            <numerusform>%n порта, открыто для локальной сети:&#xa0;%@</numerusform>
            <numerusform>%n портов, открыто для локальной сети:&#xa0;%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/PortList.cpp" line="50"/>
        <source>%n ports</source>
        <translation>
            <numerusform>%n порт</numerusform>
            <numerusform>%n порта</numerusform>
            <numerusform>%n портов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="67"/>
        <source>Reading listening ports…</source>
        <translation>Чтение прослушиваемых портов…</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="62"/>
        <source>Listening ports can&apos;t be read because the system lsof command can&apos;t be run.</source>
        <translation>Прослушиваемые порты не удаётся прочитать: системную команду lsof нельзя запустить.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="56"/>
        <source>Listening ports can&apos;t be read right now: the lsof command didn&apos;t answer in time.</source>
        <translation>Прослушиваемые порты сейчас не удаётся прочитать: команда lsof не ответила вовремя.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="58"/>
        <source>Listening ports can&apos;t be read: the lsof command stopped before it finished.</source>
        <translation>Прослушиваемые порты не удаётся прочитать: команда lsof остановилась, не закончив работу.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="71"/>
        <source>No process is listening on a port right now.</source>
        <translation>Сейчас ни один процесс не слушает порт.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="72"/>
        <source>No process under your account is listening on a port right now.</source>
        <translation>Сейчас ни один процесс вашей учётной записи не слушает порт.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="75"/>
        <source>No process is listening on port %@.</source>
        <translation>Ни один процесс не слушает порт %@.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="76"/>
        <source>No process under your account is listening on port %@. A system service may still be using it.</source>
        <translation>Ни один процесс вашей учётной записи не слушает порт %@. Его всё же может использовать системная служба.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="78"/>
        <source>No listening process has “%@” in its name.</source>
        <translation>Нет прослушивающего процесса с «%@» в имени.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="82"/>
        <source>Qel runs as root, so these are the ports of every account&apos;s processes, system services included.</source>
        <translation>Qel запущен от имени root, поэтому здесь порты процессов всех учётных записей, включая системные службы.</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="83"/>
        <source>Only ports of processes under your account. Ports used by system services need administrator rights to see.</source>
        <translation>Только порты процессов вашей учётной записи. Чтобы видеть порты системных служб, нужны права администратора.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="40"/>
        <source>Usually busiest around %@:00.</source>
        <translation>Обычно больше всего нагрузки около %@:00.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="42"/>
        <source>Usually busiest around %@:00 and %@:00.</source>
        <translation>Обычно больше всего нагрузки около %@:00 и %@:00.</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="43"/>
        <source>It hasn&apos;t been busy enough to show a pattern.</source>
        <translation>Нагрузки было слишком мало, чтобы увидеть закономерность.</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="40"/>
        <source>After you switch to another app, every process of %@ drops to background priority. It recovers as soon as you switch back.</source>
        <translation>Когда вы переключаетесь на другое приложение, все процессы %@ получают фоновый приоритет. Он восстанавливается, как только вы вернётесь.</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="43"/>
        <source>After you switch to another app, every process of %@ drops to background priority. It can&apos;t be raised again until %@ restarts.</source>
        <translation>Когда вы переключаетесь на другое приложение, все процессы %@ получают фоновый приоритет. Поднять его снова можно будет только после перезапуска %@.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="46"/>
        <source> %n processes are slowed right now.</source>
        <translation>
            <numerusform> Сейчас замедлен %n процесс.</numerusform>
            <numerusform> Сейчас замедлено %n процесса.</numerusform>
            <numerusform> Сейчас замедлено %n процессов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="58"/>
        <source> %n processes are paused right now.</source>
        <translation>
            <numerusform> Сейчас приостановлен %n процесс.</numerusform>
            <numerusform> Сейчас приостановлено %n процесса.</numerusform>
            <numerusform> Сейчас приостановлено %n процессов.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="64"/>
        <source> %@ stays slowed until it restarts.</source>
        <translation> %@ останется замедленным до перезапуска.</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="65"/>
        <source> Slowing it down can&apos;t be undone until %@ restarts.</source>
        <translation> Замедление нельзя отменить до перезапуска %@.</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="55"/>
        <source>After you switch to another app, %@ pauses completely and uses no CPU. While paused it won&apos;t play sound, download or receive messages. It resumes when you switch back.</source>
        <translation>Когда вы переключаетесь на другое приложение, %@ полностью приостанавливается и не использует CPU. На паузе оно не воспроизводит звук, не загружает файлы и не получает сообщения. Работа возобновляется, когда вы вернётесь к нему.</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="61"/>
        <source>%@ can slow down or pause automatically after you switch to another app. That saves power and keeps the front app smooth.</source>
        <translation>%@ можно автоматически замедлять или приостанавливать, когда вы переключаетесь на другое приложение. Это экономит энергию, и активное приложение работает плавнее.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="19"/>
        <source>Pauses after you switch away</source>
        <translation>Приостанавливается, когда вы переключаетесь</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="19"/>
        <source>Slows down after you switch away</source>
        <translation>Замедляется, когда вы переключаетесь</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="30"/>
        <source>Normal</source>
        <translation>Нормальное</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="31"/>
        <source>Warm</source>
        <translation>Тёплое</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="32"/>
        <source>Hot</source>
        <translation>Горячее</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="33"/>
        <source>Overheating</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="35"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="29"/>
        <source>%n alerts on. </source>
        <translation>
            <numerusform>Включено %n оповещение. </numerusform>
            <numerusform>Включено %n оповещения. </numerusform>
            <numerusform>Включено %n оповещений. </numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="30"/>
        <source>Alerts appear in the Qel window and as desktop notifications.</source>
        <translation>Оповещения появляются в окне Qel и как уведомления рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="31"/>
        <source>No notification service is running on this desktop, so alerts only appear in the Qel window.</source>
        <translation>На этом рабочем столе не работает служба уведомлений, поэтому оповещения появляются только в окне Qel.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="42"/>
        <source>Deletes every recorded day with its marks and app usage, the recorded sleeps and stretches, and the usual baseline. Settings and rules are kept. This can&apos;t be undone.</source>
        <translation>Удаляет все записанные дни с их отметками и использованием приложений, записанные периоды сна и отрезки, а также обычный базовый уровень. Настройки и правила сохраняются. Это нельзя отменить.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="79"/>
        <source>less than 1 MB</source>
        <translation>меньше 1 МБ</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="54"/>
        <source>Peak %@% (%@), average %@%</source>
        <translation>Пик %@% (%@), в среднем %@%</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="58"/>
        <source>Press Ctrl+Alt+E any time to replay the last 60 seconds.</source>
        <translation>Нажмите Ctrl+Alt+E в любой момент, чтобы воспроизвести последние 60 секунд.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="59"/>
        <source>To replay the last 60 seconds from any app, bind the command qel --replay to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Чтобы воспроизводить последние 60 секунд из любого приложения, назначьте команду qel --replay на клавишу в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="11"/>
        <source>The license text could not be loaded.</source>
        <translation>Не удалось загрузить текст лицензии.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="24"/>
        <source>Battery dropped %@% while asleep</source>
        <translation>Во время сна заряд упал на %@%</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="25"/>
        <source>Slept %@</source>
        <translation>Сон: %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="45"/>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="17"/>
        <source>%@ s</source>
        <translation>%@ с</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="49"/>
        <source>awake for %@</source>
        <translation>без сна %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="22"/>
        <source>That is %@× the usual for this time of day.</source>
        <translation>Это %@× от обычного для этого времени суток.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="23"/>
        <source>That is about the usual for this time of day.</source>
        <translation>Это примерно обычно для этого времени суток.</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="33"/>
        <source>%@–%@, lasted %@.</source>
        <translation>%@–%@, длительность %@.</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="35"/>
        <source>%@ min</source>
        <translation>%@ мин</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="37"/>
        <source>%@ h</source>
        <translation>%@ ч</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="38"/>
        <source>%@ h %@ min</source>
        <translation>%@ ч %@ мин</translation>
    </message>
    <message>
        <location filename="../../Kit/PageText.cpp" line="22"/>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <location filename="../../Kit/PageText.cpp" line="25"/>
        <source>Bluetooth devices</source>
        <translation>Устройства Bluetooth</translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="9"/>
        <source>%@ keeps using more memory</source>
        <translation>%@ занимает всё больше памяти</translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="10"/>
        <source>%@ has been busy in the background</source>
        <translation>%@ долго работает в фоне</translation>
    </message>
    <message numerus="yes">
        <location filename="../../History/FindingFacts.cpp" line="15"/>
        <source>Over the past %n minutes, the memory of %@ grew from %@ to %@ without dropping, which may be a memory leak. Reopening the app frees it.</source>
        <translation>
            <numerusform>За последнюю %n минуту память %@ выросла с %@ до %@ без снижения — возможно, это утечка памяти. Повторный запуск приложения освободит её.</numerusform>
            <numerusform>За последние %n минуты память %@ выросла с %@ до %@ без снижения — возможно, это утечка памяти. Повторный запуск приложения освободит её.</numerusform>
            <numerusform>За последние %n минут память %@ выросла с %@ до %@ без снижения — возможно, это утечка памяти. Повторный запуск приложения освободит её.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="18"/>
        <source>%@ isn&apos;t in the foreground but has used %@% of the CPU for 3 minutes straight. If you didn&apos;t ask it to work in the background, you can quit it.</source>
        <translation>%@ не на переднем плане, но уже 3 минуты подряд использует %@% CPU. Если вы не просили его работать в фоне, его можно завершить.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="55"/>
        <source>The kernel&apos;s thread starter. Every kernel thread is started by it.</source>
        <translation>Запускает потоки ядра. Каждый поток ядра запущен именно им.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="57"/>
        <source>A kernel worker thread that does deferred work for drivers and file systems. High usage often means heavy disk or hardware activity.</source>
        <translation>Рабочий поток ядра, выполняющий отложенную работу для драйверов и файловых систем. Высокая нагрузка часто означает интенсивную работу диска или оборудования.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="61"/>
        <source>A kernel thread that finishes interrupt work, mostly network traffic, when there is too much to do at once.</source>
        <translation>Поток ядра, который доделывает обработку прерываний, в основном сетевого трафика, когда её слишком много сразу.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="65"/>
        <source>The kernel&apos;s memory reclaimer. High usage means memory is tight and the kernel is moving pages out to swap.</source>
        <translation>Освобождает память для ядра. Высокая нагрузка означает, что памяти мало и ядро выгружает страницы в подкачку.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="69"/>
        <source>The first process started at boot (the init system). It starts and supervises every other service. Each logged-in user has one more for their own services.</source>
        <translation>Первый процесс, запускаемый при загрузке (система инициализации). Он запускает все остальные службы и следит за ними. У каждого вошедшего пользователя есть ещё один — для его собственных служб.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="73"/>
        <source>Runs older X11 apps inside a Wayland session. Its usage rises while those apps draw.</source>
        <translation>Запускает старые X11-приложения в сеансе Wayland. Нагрузка растёт, пока эти приложения что-то отрисовывают.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="76"/>
        <source>The GNOME desktop: it draws every window, the top bar and the overview. Usage rises with large or several displays, many windows and animations.</source>
        <translation>Рабочий стол GNOME: он отрисовывает все окна, верхнюю панель и обзор. Нагрузка растёт с большими или несколькими дисплеями, множеством окон и анимациями.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="91"/>
        <source>Déjà Dup is backing up your files.</source>
        <translation>Déjà Dup создаёт резервную копию ваших файлов.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="92"/>
        <source>The backup engine behind Déjà Dup. It copies and compresses your files.</source>
        <translation>Движок резервного копирования, на котором работает Déjà Dup. Он копирует и сжимает ваши файлы.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="94"/>
        <source>Installs security updates automatically in the background.</source>
        <translation>Автоматически устанавливает обновления безопасности в фоне.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="95"/>
        <source>The package manager is installing, removing or updating software.</source>
        <translation>Пакетный менеджер устанавливает, удаляет или обновляет программы.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="96"/>
        <source>Unpacks and sets up software packages for the package manager.</source>
        <translation>Распаковывает и настраивает пакеты программ для пакетного менеджера.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="98"/>
        <source>The Software app. It checks for updates and downloads them in the background, even with its window closed.</source>
        <translation>Приложение GNOME Software. Оно проверяет и скачивает обновления в фоне, даже когда его окно закрыто.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="101"/>
        <source>Checks for and installs firmware updates for your computer and its devices.</source>
        <translation>Проверяет и устанавливает обновления прошивки для компьютера и его устройств.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="102"/>
        <source>Manages snap packages: installs them and refreshes them to new versions in the background.</source>
        <translation>Управляет snap-пакетами: устанавливает их и обновляет до новых версий в фоне.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="105"/>
        <source>Decides which programs may do administrative tasks, and asks for your password when one needs it.</source>
        <translation>Решает, каким программам можно выполнять административные действия, и запрашивает ваш пароль, когда он нужен.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="108"/>
        <source>Keeps your saved passwords, keys and certificates, and unlocks them when you log in.</source>
        <translation>Хранит ваши сохранённые пароли, ключи и сертификаты и разблокирует их при входе в систему.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="109"/>
        <location filename="../../Processes/Glossary.cpp" line="110"/>
        <source>The message bus over which programs and system services talk to each other.</source>
        <translation>Шина сообщений, через которую программы и системные службы общаются друг с другом.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="111"/>
        <source>Keeps track of who is logged in, and handles sleep, the power button and the lid.</source>
        <translation>Отслеживает, кто вошёл в систему, и управляет сном, кнопкой питания и крышкой.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="113"/>
        <source>Sets up devices as they are plugged in or found at boot.</source>
        <translation>Настраивает устройства при подключении или при обнаружении во время загрузки.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="115"/>
        <source>The system log service. High usage means some program is writing a lot of log messages.</source>
        <translation>Служба системного журнала. Высокая нагрузка означает, что какая-то программа пишет в журнал очень много сообщений.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="116"/>
        <source>Watches memory pressure and ends runaway programs before the whole system stalls.</source>
        <translation>Следит за нагрузкой на память и завершает вышедшие из-под контроля программы, пока не зависла вся система.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="119"/>
        <source>Looks up the addresses of the names you visit (DNS) and keeps the answers for a while.</source>
        <translation>Находит адреса по именам, которые вы посещаете (DNS), и какое-то время хранит ответы.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="120"/>
        <source>Finds printers, speakers and other devices on the local network.</source>
        <translation>Находит принтеры, колонки и другие устройства в локальной сети.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="121"/>
        <source>Manages your network connections: Wi-Fi, Ethernet, VPN and mobile data.</source>
        <translation>Управляет сетевыми подключениями: Wi-Fi, Ethernet, VPN и мобильным интернетом.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="122"/>
        <source>Connects to Wi-Fi networks and keeps the connection secure.</source>
        <translation>Подключается к сетям Wi-Fi и обеспечивает защиту соединения.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="123"/>
        <source>The Bluetooth service. It connects and manages Bluetooth devices.</source>
        <translation>Служба Bluetooth. Подключает Bluetooth-устройства и управляет ими.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="124"/>
        <source>Reports the battery, the charger and the power of connected devices.</source>
        <translation>Сообщает о состоянии батареи и зарядного устройства, а также о заряде подключённых устройств.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="125"/>
        <source>Switches between the power-saving, balanced and performance modes.</source>
        <translation>Переключает режимы питания: энергосбережение, баланс и производительность.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="127"/>
        <source>Lets apps made for PulseAudio play and record sound through PipeWire.</source>
        <translation>Позволяет приложениям, рассчитанным на PulseAudio, воспроизводить и записывать звук через PipeWire.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="128"/>
        <source>Decides which speaker, microphone and camera each app uses, for PipeWire.</source>
        <translation>Решает для PipeWire, какие динамик, микрофон и камеру использует каждое приложение.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="129"/>
        <source>The sound server: it mixes the sound of every app and sends it to your speakers.</source>
        <translation>Звуковой сервер: он смешивает звук всех приложений и отправляет его на ваши динамики.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="130"/>
        <source>KDE Plasma&apos;s desktop: the panel, the wallpaper and the widgets.</source>
        <translation>Рабочий стол KDE Plasma: панель, обои и виджеты.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="132"/>
        <source>Lets apps open files, take screenshots and share the screen through dialogs the desktop provides.</source>
        <translation>Позволяет приложениям открывать файлы, делать снимки экрана и показывать экран через диалоги рабочего стола.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="134"/>
        <source>The input method service that lets you type in other languages and scripts.</source>
        <translation>Служба методов ввода, позволяющая набирать текст на других языках и в других системах письма.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="135"/>
        <source>Files, the GNOME file manager.</source>
        <translation>«Файлы», файловый менеджер GNOME.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="136"/>
        <source>Dolphin, the KDE file manager.</source>
        <translation>Dolphin, файловый менеджер KDE.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="137"/>
        <source>An app crashed and the system is saving a record of it for diagnosis.</source>
        <translation>Приложение аварийно завершилось, и система сохраняет данные о сбое для диагностики.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="138"/>
        <source>An app crashed and the system is writing a crash report.</source>
        <translation>Приложение аварийно завершилось, и система составляет отчёт о сбое.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="143"/>
        <source>A web page in an app that uses the system web engine (WebKitGTK). One per page.</source>
        <translation>Веб-страница в приложении, использующем системный веб-движок (WebKitGTK). Такой процесс есть у каждой страницы.</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="145"/>
        <source>Downloads web content for apps that use the system web engine (WebKitGTK).</source>
        <translation>Загружает веб-содержимое для приложений, использующих системный веб-движок (WebKitGTK).</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="147"/>
        <source>This is the app you are using right now.</source>
        <translation>Это приложение, которым вы сейчас пользуетесь.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="52"/>
        <source>After you switch to another app, %@ pauses, except for %n of its processes, which can&apos;t be stopped and keep running. It resumes when you switch back.</source>
        <translation>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ приостанавливается, кроме %n процесса: его нельзя остановить, и он продолжает работать. Работа возобновляется, когда вы вернётесь к нему.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ приостанавливается, кроме %n процессов: их нельзя остановить, и они продолжают работать. Работа возобновляется, когда вы вернётесь к нему.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ приостанавливается, кроме %n процессов: их нельзя остановить, и они продолжают работать. Работа возобновляется, когда вы вернётесь к нему.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="33"/>
        <source>After you switch to another app, %@ drops to background priority, except for %n of its processes, which can&apos;t be lowered. It recovers as soon as you switch back.</source>
        <translation>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процесса: его приоритет нельзя понизить. Он восстанавливается, как только вы вернётесь.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процессов: их приоритет нельзя понизить. Он восстанавливается, как только вы вернётесь.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процессов: их приоритет нельзя понизить. Он восстанавливается, как только вы вернётесь.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="36"/>
        <source>After you switch to another app, %@ drops to background priority, except for %n of its processes, which can&apos;t be lowered. It can&apos;t be raised again until %@ restarts.</source>
        <translation>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процесса: его приоритет нельзя понизить. Поднять приоритет снова можно будет только после перезапуска %@.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процессов: их приоритет нельзя понизить. Поднять приоритет снова можно будет только после перезапуска %@.</numerusform>
            <numerusform>Когда вы переключаетесь на другое приложение, %@ получает фоновый приоритет, кроме %n процессов: их приоритет нельзя понизить. Поднять приоритет снова можно будет только после перезапуска %@.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="50"/>
        <source>No background apps worth quitting. Most memory is used by programs that aren&apos;t apps, above all %@.</source>
        <translation>Нет фоновых приложений, которые стоило бы закрыть. Больше всего памяти занимают программы, не являющиеся приложениями, прежде всего %@.</translation>
    </message>
</context>
</TS>
